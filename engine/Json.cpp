/*
 * Builds JSON text by appending to a single string. Values, keys and opening brackets first go
 * through separate(), which decides from the stack of open containers and the after-key flag
 * whether a comma is due. Numbers are formatted with std::to_chars, so the locale has no
 * influence. The caller must pair begin with end and give each object member its key, as nothing
 * here checks the nesting.
 */
#include "engine/Json.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>
#include <system_error>

namespace engine {

namespace {
// Integral doubles below this print as integers; beyond it not every integer is a double.
constexpr double kExactIntegers = 1e15;

bool isWhole(double v) {
    // NaN and infinities fail this test, and the bound also keeps a later cast to int64 in range.
    return v == std::floor(v) && std::abs(v) < kExactIntegers;
}

template <class F>
void appendChars(std::string& out, F write) {
    // The longest text needed is a shortest-form double such as -2.2250738585072014e-308, 24
    // characters, so the error code is not consulted.
    char buf[64];
    const std::to_chars_result r = write(buf, buf + sizeof buf);
    out.append(buf, r.ptr);
}
}  // namespace

std::string jsonQuoted(std::string_view s) {
    // Most texts are plain ASCII that needs no escaping; the library handles the rest.
    const bool plain = std::all_of(
        s.begin(), s.end(), [](char c) { return c >= 0x20 && c < 0x7f && c != '"' && c != '\\'; });
    if (plain) return '"' + std::string(s) + '"';
    // Without the replace handler, dump() would throw on invalid UTF-8.
    return nlohmann::json(std::string(s))
        .dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void JsonWriter::separate() {
    // The comma, if due, was written before the key, so the value adds none.
    if (afterKey_) {
        afterKey_ = false;
        return;
    }
    if (empty_.empty()) return;
    // For [1,2] the bracket pushes true, 1 finds true and clears it without a comma, and 2 finds
    // false and writes one.
    if (!empty_.back()) out_ += ',';
    empty_.back() = false;
}

void JsonWriter::open(char bracket) {
    // Must precede the push, so that the comma is decided by the enclosing container.
    separate();
    out_ += bracket;
    empty_.push_back(true);
}

void JsonWriter::close(char bracket) {
    if (!empty_.empty()) empty_.pop_back();
    out_ += bracket;
}

JsonWriter& JsonWriter::beginObject() {
    open('{');
    return *this;
}

JsonWriter& JsonWriter::endObject() {
    close('}');
    return *this;
}

JsonWriter& JsonWriter::beginArray() {
    open('[');
    return *this;
}

JsonWriter& JsonWriter::endArray() {
    close(']');
    return *this;
}

JsonWriter& JsonWriter::key(std::string_view k) {
    separate();
    out_ += jsonQuoted(k);
    out_ += ':';
    afterKey_ = true;
    return *this;
}

JsonWriter& JsonWriter::value(std::string_view s) {
    separate();
    out_ += jsonQuoted(s);
    return *this;
}

JsonWriter& JsonWriter::value(bool b) {
    separate();
    out_ += b ? "true" : "false";
    return *this;
}

JsonWriter& JsonWriter::value(double v) {
    if (!std::isfinite(v)) return null();
    // Negative zero equals zero, and as an integer it would lose its sign, so round-trip mode
    // sends it on to to_chars, which prints -0.
    if (isWhole(v) && !(v == 0 && std::signbit(v) && floats_ == JsonFloats::RoundTrip))
        return integer(static_cast<std::int64_t>(v));
    separate();
    if (floats_ == JsonFloats::SixDigits) {
        appendChars(out_, [v](char* b, char* e) {
            return std::to_chars(b, e, v, std::chars_format::general, 6);
        });
    } else {
        appendChars(out_, [v](char* b, char* e) { return std::to_chars(b, e, v); });
    }
    return *this;
}

JsonWriter& JsonWriter::value(float v) {
    // Widened to double, 0.1f would print as 0.10000000149011612; only cases where widening does
    // not matter, or six digits are wanted, go that way.
    if (floats_ == JsonFloats::SixDigits || !std::isfinite(v) || isWhole(v))
        return value(static_cast<double>(v));
    separate();
    appendChars(out_, [v](char* b, char* e) { return std::to_chars(b, e, v); });
    return *this;
}

JsonWriter& JsonWriter::integer(std::int64_t v) {
    separate();
    appendChars(out_, [v](char* b, char* e) { return std::to_chars(b, e, v); });
    return *this;
}

JsonWriter& JsonWriter::null() {
    separate();
    out_ += "null";
    return *this;
}

JsonWriter& JsonWriter::raw(std::string_view json) {
    separate();
    out_ += json;
    return *this;
}

}  // namespace engine
