/*
 * Records speech calls instead of making sound: each text is kept with the locale set at the time,
 * and toJson() writes them out with the counters.
 */
#include "engine/speech/Speech.h"

#include "engine/Json.h"

namespace engine {

void RecordingSpeech::initialise(const std::string& locale, const std::string&) {
    locale_ = locale;
    ++initialisations_;
}

void RecordingSpeech::add(const std::string& text) {
    // Texts added before initialise() or after shutdown() are not recorded.
    if (!locale_.empty()) spoken_.push_back({text, locale_});
}

void RecordingSpeech::shutdown() {
    ++stops_;
    locale_.clear();
}

std::string RecordingSpeech::toJson() const {
    JsonWriter json;
    json.beginObject().key("spoken").beginArray();
    for (const Utterance& u : spoken_)
        json.beginObject().key("text").value(u.text).key("locale").value(u.locale).endObject();
    json.endArray().key("locale");
    // An empty locale, as shutdown() leaves it, is written as null.
    if (locale_.empty())
        json.null();
    else
        json.value(locale_);
    json.key("initialisations").value(initialisations_).key("stops").value(stops_);
    return json.endObject().take();
}

}  // namespace engine
