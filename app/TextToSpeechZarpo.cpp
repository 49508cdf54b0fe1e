/*
 * Speaks texts through the tree's speech service, gated by a switch kept in the preferences. The
 * reading methods test the switch and pass the text on to be spoken, which asks for initialisation
 * again each time, so the locale follows the language chosen at that moment. The component has no
 * fields of its own: switch and language are looked up when needed.
 */
#include "app/TextToSpeechZarpo.h"

#include <array>
#include <utility>

#include "engine/Node.h"
#include "engine/SceneTree.h"
#include "engine/prefs/Prefs.h"
#include "engine/speech/Speech.h"
#include "i18n/Idioma.h"

namespace app {

using i18n::Idioma;

std::string TextToSpeechZarpo::getIdioma(std::string_view code) {
    // Catalan is spoken with the Spanish voice.
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 13> kLocales = {{
        {Idioma::SPANISH, "es-ES"},
        {Idioma::CATALAN, "es-ES"},
        {Idioma::ITALIAN, "it-IT"},
        {Idioma::HUNGARY, "hu-HU"},
        {Idioma::FRENCH, "fr-FR"},
        {Idioma::GERMAN, "de-DE"},
        {Idioma::PORTUGUESE, "pt-PT"},
        {Idioma::RUSSIAN, "ru-RU"},
        {Idioma::ROMANES, "ro-RO"},
        {Idioma::POLONES, "pl-PL"},
        {Idioma::DUTCH, "nl-NL"},
        {Idioma::THAILANDES, "th-TH"},
        {Idioma::NORUEG, "nb-NO"},
    }};
    for (const auto& [language, locale] : kLocales)
        if (language == code) return std::string(locale);
    return "en-GB";
}

bool TextToSpeechZarpo::isSound(const engine::Prefs& prefs) {
    return prefs.getInt(SO, 0) == 1;
}

void TextToSpeechZarpo::saveSound(engine::Prefs& prefs, bool isSound) {
    prefs.setInt(SO, isSound ? 1 : 0);
}

// Callers must check tree() first, as it is dereferenced here without a test; the same holds for
// prefs().
engine::Speech& TextToSpeechZarpo::speech() const {
    return tree()->services().speech();
}

engine::Prefs& TextToSpeechZarpo::prefs() const {
    return tree()->services().prefs();
}

void TextToSpeechZarpo::inicializeSpeaker() {
    if (!tree() || !isSound()) return;
    speech().initialise(getIdioma(Idioma::getIdioma(prefs())), kEngine);
}

bool TextToSpeechZarpo::isSound() const {
    return tree() && isSound(prefs());
}

void TextToSpeechZarpo::saveSound(bool isSound) {
    if (tree()) saveSound(prefs(), isSound);
}

// The switch gates only the initialisation here; stopping and adding happen regardless, so callers
// that must honour the switch go through read or readTraduccion.
void TextToSpeechZarpo::speak(const std::string& txt) {
    if (!tree()) return;
    inicializeSpeaker();
    speech().stop();
    speech().add(txt);
}

// Stopping while the switch is off silences a text that began before the player turned it off.
void TextToSpeechZarpo::read(const std::string& txt) {
    if (isSound())
        speak(txt);
    else
        stop();
}

void TextToSpeechZarpo::readTraduccion(const std::string& txt) {
    if (isSound())
        speak(Idioma::getText(prefs(), txt));
    else
        stop();
}

void TextToSpeechZarpo::stop() {
    if (tree()) speech().stop();
}

// Stopping comes before the removal because stop() reaches the speech service through the
// component's tree.
void TextToSpeechZarpo::Destroy() {
    stop();
    node().removeComponent(*this);
}

void TextToSpeechZarpo::openSettings() {
    if (tree()) speech().openSettings();
}

std::string TextToSpeechZarpo::getEngineName() const {
    return tree() ? speech().engineName() : std::string();
}

}  // namespace app
