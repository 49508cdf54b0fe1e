/*
 * Turns tags into texts through one static table that all callers share, filled from a
 * tab-separated resource. A load reads the chosen language back from the preferences, finds that
 * language's column in the header line, and copies the column into the table, so a new language
 * must be stored before the load. Lookups read the table and fall back to the tag itself.
 * Switching the language goes through the same store and load, and only then walks the scene to
 * set the texts again.
 */
#include "i18n/Idioma.h"

#include <fstream>
#include <iterator>
#include <optional>
#include <vector>

#include "engine/DataDir.h"
#include "engine/Node.h"
#include "engine/SceneTree.h"
#include "engine/device/Device.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "i18n/TextCase.h"
#include "i18n/TextScript.h"

namespace i18n {

namespace {

// Keeps empty pieces, so a field's index is its column: "a\t\tb" gives "a", "" and "b", and an
// empty string gives one empty piece. The pieces are views into `s` and are valid only as long as
// its characters are.
std::vector<std::string_view> split(std::string_view s, char sep) {
    std::vector<std::string_view> out;
    while (true) {
        const auto at = s.find(sep);
        out.push_back(s.substr(0, at));
        if (at == std::string_view::npos) return out;
        s.remove_prefix(at + 1);
    }
}

// Lines end with a line feed, a carriage return, or both; the empty pieces that "both" leaves
// have a single field and are skipped like any short line.
std::vector<std::string_view> lines(std::string_view text) {
    // "a\r\nb" gives "a", "" and "b". A line end at the very end adds no piece, and an empty text
    // gives no lines at all, which the loader tests for.
    std::vector<std::string_view> out;
    while (!text.empty()) {
        const auto at = text.find_first_of("\r\n");
        out.push_back(text.substr(0, at));
        if (at == std::string_view::npos) break;
        text.remove_prefix(at + 1);
    }
    return out;
}

std::string_view trimmed(std::string_view s) {
    const auto first = s.find_first_not_of(" \t\r\n\v\f");
    if (first == std::string_view::npos) return {};
    return s.substr(first, s.find_last_not_of(" \t\r\n\v\f") - first + 1);
}

std::optional<std::string> readFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    return std::string{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string replaceAll(std::string_view s, std::string_view from, std::string_view to) {
    std::string out;
    // Searches only what is left of `s`, so inserted text is never scanned again. `from` must not
    // be empty: it would match at 0 forever without shortening `s`.
    for (auto at = s.find(from); at != std::string_view::npos; at = s.find(from)) {
        out.append(s.substr(0, at)).append(to);
        s.remove_prefix(at + from.size());
    }
    return out.append(s);
}

}  // namespace

std::map<std::string, std::string, std::less<>>& Idioma::translations() {
    static std::map<std::string, std::string, std::less<>> table;
    return table;
}

std::filesystem::path Idioma::resourcePath() {
    return engine::assetsDir() / (std::string(stringName) + ".tsv");
}

std::string Idioma::getText(const engine::Prefs& prefs, std::string_view tag) {
    auto& table = translations();
    // If the load adds nothing, the table stays empty and the next call tries the file again.
    if (table.empty()) updateTranslations(prefs);
    const auto it = table.find(tag);
    // A blank translation counts as missing, so the tag shows instead of an empty label. The view
    // points into the table or at the caller's tag until replaceAll copies it.
    const std::string_view result =
        it != table.end() && !trimmed(it->second).empty() ? std::string_view(it->second) : tag;
    return replaceAll(result, "<br>", "\n");
}

std::string Idioma::getTextUp(const engine::Prefs& prefs, std::string_view tag) {
    return upperCase(getText(prefs, tag), getIdioma(prefs));
}

void Idioma::updateTranslations(const engine::Prefs& prefs) {
    updateTranslations(prefs, resourcePath());
}

void Idioma::updateTranslations(const engine::Prefs& prefs, const std::filesystem::path& resource) {
    const std::optional<std::string> text = readFile(resource);
    if (!text) return;
    // These lines, and the fields split from them, are views into `text`, which must stay alive
    // until the loop ends.
    const std::vector<std::string_view> all = lines(*text);
    if (all.empty()) return;
    // With the header "tag\ten\tfr", the language "fr" gives column 2.
    const auto column = static_cast<std::size_t>(getPosicioIdioma(all.front(), getIdioma(prefs)));
    auto& table = translations();
    for (std::size_t i = 1; i < all.size(); ++i) {
        const std::vector<std::string_view> fields = split(all[i], '\t');
        // A row too short for the column is skipped, so its tag keeps what an earlier load stored.
        // When a tag occurs twice, the later row wins. The key is trimmed but the text is stored
        // as it stands.
        if (fields.size() > column)
            table[std::string(trimmed(fields[0]))] = std::string(fields[column]);
    }
}

std::string Idioma::getIdioma(const engine::Prefs& prefs) {
    return prefs.getString(IDIOMA, ENGLISH);
}

bool Idioma::isSavedIdioma(const engine::Prefs& prefs) {
    return prefs.hasKey(IDIOMA);
}

void Idioma::saveIdioma(engine::Prefs& prefs, const std::string& idioma) {
    prefs.setString(IDIOMA, idioma);
    updateTranslations(prefs);
}

void Idioma::saveIdioma(engine::Prefs& prefs, const engine::Device& device) {
    saveIdioma(prefs, codeForDeviceLanguage(device.language()));
    updateTranslations(prefs);
}

void Idioma::changeLanguageStatic(engine::SceneTree& tree, const std::string& lang) {
    // Has to come first: the scripts set below read the table this call reloads.
    saveIdioma(tree.services().prefs(), lang);
    // Collected first: re-texting must not disturb the walk.
    std::vector<engine::Node*> texts, buttons;
    tree.forEachInDrawOrder(
        [&](engine::Node& n) {
            if (auto* t = n.getComponent<engine::ui::Text>(); t && !t->removed())
                texts.push_back(&n);
            if (auto* b = n.getComponent<engine::ui::Button>(); b && !b->removed())
                buttons.push_back(&n);
        },
        true);
    for (auto* group : {&texts, &buttons})
        for (engine::Node* n : *group)
            if (auto* script = n->getComponent<TextScript>()) script->setLenguage();
}

void Idioma::changeLanguage(const std::string& lang) {
    // Outside a tree there are no preferences to reach, so nothing is stored either.
    if (engine::SceneTree* t = tree()) changeLanguageStatic(*t, lang);
}

int Idioma::getPosicioIdioma(std::string_view txt, std::string_view idioma) {
    const std::vector<std::string_view> fields = split(txt, '\t');
    const std::string wanted = lowerCase(idioma, "");
    // Starts at 1 because field 0 heads the tags. An unknown language thus falls back to the first
    // language column, never to the tags.
    for (std::size_t k = 1; k < fields.size(); ++k)
        if (lowerCase(fields[k], "") == wanted) return static_cast<int>(k);
    return 1;
}

bool Idioma::isSameIdioma(std::string_view a, std::string_view b) {
    return lowerCase(a, "") == lowerCase(b, "");
}

std::string Idioma::codeForDeviceLanguage(std::string_view languageName) {
    // Names are compared exactly, case included: "French" gives "fr", while "french" falls through
    // to "en".
    static constexpr std::pair<std::string_view, std::string_view> kTaken[] = {
        {"French", FRENCH},         {"German", GERMAN},   {"Italian", ITALIAN},
        {"Portuguese", PORTUGUESE}, {"Spanish", SPANISH},
    };
    for (const auto& [name, code] : kTaken)
        if (name == languageName) return std::string(code);
    return ENGLISH;
}

void Idioma::started() {
    if (engine::SceneTree* t = tree()) updateTranslations(t->services().prefs());
}

}  // namespace i18n
