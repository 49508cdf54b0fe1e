#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// How a writer prints numbers that are not whole.
enum class JsonFloats {
    RoundTrip,  // the shortest text that reads back as the same value
    SixDigits,  // six significant digits, as the tree dump has always printed them
};

// Writes one line of JSON, the only way this program writes JSON. Strings are escaped and bytes
// that are not UTF-8 become U+FFFD; NaN and infinities become null; whole numbers print without
// a fraction. Commas come by themselves.
class JsonWriter {
  public:
    explicit JsonWriter(JsonFloats floats = JsonFloats::RoundTrip) : floats_(floats) {}

    JsonWriter& beginObject();
    JsonWriter& endObject();
    JsonWriter& beginArray();
    JsonWriter& endArray();
    // The key of the next value inside an object.
    JsonWriter& key(std::string_view k);

    JsonWriter& value(std::string_view s);
    JsonWriter& value(const char* s) { return value(std::string_view(s)); }
    JsonWriter& value(bool b);
    JsonWriter& value(double v);
    // A float prints as the shortest text of the float, not of its double.
    JsonWriter& value(float v);
    template <std::integral I>
    requires(!std::same_as<I, bool>) JsonWriter& value(I v) {
        return integer(static_cast<std::int64_t>(v));
    }
    JsonWriter& null();
    // A value already written as JSON (by another writer).
    JsonWriter& raw(std::string_view json);

    const std::string& text() const { return out_; }
    std::string take() { return std::move(out_); }

  private:
    JsonWriter& integer(std::int64_t v);
    void separate();
    void open(char bracket);
    void close(char bracket);

    JsonFloats floats_;
    std::string out_;
    std::vector<bool> empty_;  // per open container: nothing written in it yet
    bool afterKey_ = false;
};

// `s` as a JSON string literal, quotes included (for messages that quote a key).
std::string jsonQuoted(std::string_view s);

}  // namespace engine
