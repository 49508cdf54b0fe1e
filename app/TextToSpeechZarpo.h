#pragma once

#include <string>
#include <string_view>

#include "app/Singleton.h"

namespace engine {
class Prefs;
class SceneTree;
class Speech;
}  // namespace engine

namespace app {

// Reads texts aloud in the current language through the platform's speech service, while the
// player's speech switch "sonido" is on (it starts off). One per screen: instance(tree) finds
// it or makes it. Screens bind their controls to saveSound, read and readTraduccion.
class TextToSpeechZarpo : public Singleton<TextToSpeechZarpo> {
  public:
    // Preference key of the speech switch: 1 on, anything else off.
    static constexpr char SO[] = "sonido";
    // The speech engine asked for.
    static constexpr char kEngine[] = "com.google.android.tts";

    static TextToSpeechZarpo& instance(engine::SceneTree& tree) { return mInstance(tree); }

    // The speech locale of a language code ("ca" gives "es-ES"); "en-GB" for codes it does not
    // know.
    static std::string getIdioma(std::string_view code);
    static bool isSound(const engine::Prefs& prefs);
    static void saveSound(engine::Prefs& prefs, bool isSound);

    // Only while the switch is on: starts the speech service in the current language's locale.
    void inicializeSpeaker();
    bool isSound() const;
    void saveSound(bool isSound);
    // Initialises, stops what is being said and says `txt`.
    void speak(const std::string& txt);
    // Says `txt` while the switch is on; otherwise only stops what is being said.
    void read(const std::string& txt);
    // Says the translation of tag `txt` while the switch is on; otherwise only stops.
    void readTraduccion(const std::string& txt);
    void stop();
    // Stops and removes this component.
    void Destroy();
    void openSettings();
    std::string getEngineName() const;

  protected:
    void started() override { inicializeSpeaker(); }
    void hidden() override { stop(); }
    void destroyed() override { stop(); }

  private:
    engine::Speech& speech() const;
    engine::Prefs& prefs() const;
};

}  // namespace app
