/*
 * Renders each described value to JSON text as it arrives and stores that text under its key. The
 * set overloads differ only in what they write; put gives them one number format and one rule for
 * duplicates.
 */
#include "engine/DumpFields.h"

#include "engine/Json.h"

namespace engine {

template <class F>
void DumpFields::put(std::string_view key, F write) {
    // A repeated key returns before the writer runs: after 1.0 was set under "x", setting 2.0
    // changes nothing.
    if (has(key)) return;
    JsonWriter json(JsonFloats::SixDigits);
    write(json);
    fields_.emplace_back(std::string(key), json.take());
}

void DumpFields::set(std::string_view key, std::string_view text) {
    put(key, [text](JsonWriter& j) { j.value(text); });
}

void DumpFields::set(std::string_view key, bool on) {
    put(key, [on](JsonWriter& j) { j.value(on); });
}

void DumpFields::set(std::string_view key, double number) {
    put(key, [number](JsonWriter& j) { j.value(number); });
}

void DumpFields::set(std::string_view key, std::initializer_list<double> numbers) {
    put(key, [numbers](JsonWriter& j) {
        j.beginArray();
        for (double v : numbers) j.value(v);
        j.endArray();
    });
}

void DumpFields::set(std::string_view key, Color c) {
    set(key, std::initializer_list<double>{c.r, c.g, c.b, c.a});
}

void DumpFields::set(std::string_view key, const std::vector<std::string>& texts) {
    put(key, [&texts](JsonWriter& j) {
        j.beginArray();
        for (const std::string& t : texts) j.value(t);
        j.endArray();
    });
}

void DumpFields::setNull(std::string_view key) {
    put(key, [](JsonWriter& j) { j.null(); });
}

// Scans in insertion order. The pointer refers into fields_, so use it before another key is
// added, which may move the strings.
const std::string* DumpFields::find(std::string_view key) const {
    for (const auto& [k, v] : fields_)
        if (k == key) return &v;
    return nullptr;
}

}  // namespace engine
