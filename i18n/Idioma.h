#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "engine/Component.h"

namespace engine {
class Device;
class Prefs;
class SceneTree;
}  // namespace engine

namespace i18n {

// The translation table and the chosen language. Every text the player reads is looked up by
// tag in one tab-separated resource with a column per language; the language is a two-letter
// code kept under the preference key "IDIOMA". As a screen component, it loads the table before
// its first frame.
//
// Code asks for a text with a literal tag, Idioma::getText(prefs, "tag") or
// Idioma::getTextUp(prefs, "tag"), so that the tag test finds it in the resource (see
// TextScript.h for screen texts).
class Idioma : public engine::ComponentOf<Idioma> {
  public:
    // Name of the translation resource.
    static constexpr char stringName[] = "string";
    // The resource's folder in the original project; loading goes by name only.
    static constexpr char path[] = "Assets/DidurAva/Resources/";
    // Preference key of the chosen language.
    static constexpr char IDIOMA[] = "IDIOMA";

    static constexpr char ENGLISH[] = "en";
    static constexpr char FRENCH[] = "fr";
    static constexpr char SPANISH[] = "es";
    static constexpr char GERMAN[] = "de";
    static constexpr char CATALAN[] = "ca";
    static constexpr char ITALIAN[] = "it";
    static constexpr char PORTUGUESE[] = "pt";
    static constexpr char DUTCH[] = "nl";
    static constexpr char HUNGARY[] = "hu";
    static constexpr char RUSSIAN[] = "ru";
    static constexpr char ROMANES[] = "ro";
    static constexpr char POLONES[] = "pl";
    static constexpr char THAILANDES[] = "th";
    static constexpr char NORUEG[] = "no";

    // Tag to text in the current language, for the whole run; entries are added or
    // overwritten by each load, never removed.
    static std::map<std::string, std::string, std::less<>>& translations();
    // The resource file: "string.tsv" in the data folder (engine::assetsDir()).
    static std::filesystem::path resourcePath();

    // The text of `tag` in the current language; the tag itself when it has no translation.
    // "<br>" becomes a line break. Loads the table first when it is empty.
    static std::string getText(const engine::Prefs& prefs, std::string_view tag);
    // getText in upper case, by the rules of the current language.
    static std::string getTextUp(const engine::Prefs& prefs, std::string_view tag);
    // Loads the column of the current language from the resource into the table.
    static void updateTranslations(const engine::Prefs& prefs);
    // The same from the resource file `resource`; a missing file leaves the table as it is.
    static void updateTranslations(const engine::Prefs& prefs,
                                   const std::filesystem::path& resource);

    // The chosen language code; "en" when none is stored.
    static std::string getIdioma(const engine::Prefs& prefs);
    // Whether a language code is stored.
    static bool isSavedIdioma(const engine::Prefs& prefs);
    // Stores `idioma` as the chosen language and reloads the table.
    static void saveIdioma(engine::Prefs& prefs, const std::string& idioma);
    // Stores the code that the device language maps to (codeForDeviceLanguage), and reloads.
    static void saveIdioma(engine::Prefs& prefs, const engine::Device& device);
    // Switches the whole app to `lang`: stores it, reloads, and re-texts at once every active
    // text and button of the screen that carries a TextScript.
    static void changeLanguageStatic(engine::SceneTree& tree, const std::string& lang);
    // changeLanguageStatic on this component's tree; for a control bound in a screen's design.
    void changeLanguage(const std::string& lang);

    // The column of `idioma` in the header line `txt` (case ignored); 1 when no field matches.
    static int getPosicioIdioma(std::string_view txt, std::string_view idioma);
    // Whether two language codes name the same language: case is ignored, as by the lookup.
    static bool isSameIdioma(std::string_view a, std::string_view b);
    // The code stored on a first start for a device language ("French" gives "fr"); only
    // French, German, Italian, Portuguese and Spanish are taken, anything else gives "en".
    static std::string codeForDeviceLanguage(std::string_view languageName);

  protected:
    void started() override;
};

}  // namespace i18n
