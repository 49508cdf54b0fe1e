/*
 * Joins the translations of several tags into one phrase and writes it to the node's text. Each
 * call rebuilds the phrase from the current language.
 */
#include "i18n/TextScriptNew.h"

#include "engine/Diagnostics.h"
#include "engine/Node.h"
#include "engine/SceneTree.h"
#include "engine/ui/Text.h"
#include "i18n/Idioma.h"
#include "i18n/TextCase.h"
#include "i18n/TextScript.h"

namespace i18n {

void TextScriptNew::setLenguage() {
    if (tagsName.empty()) {
        engine::diagnostic("warning: idioma tagName == \"\" " + node().name());
        return;
    }
    if (!tree()) return;
    if (engine::ui::Text* text = translatedText(*this)) text->setText(joinedText());
}

std::string TextScriptNew::joinedText() const {
    if (!tree()) return {};
    const engine::Prefs& prefs = tree()->services().prefs();
    const std::string language = Idioma::getIdioma(prefs);
    std::string result;
    bool first = true;
    for (const std::string& tag : tagsName) {
        std::string part;
        if (!tag.empty())
            part = mayusculas ? Idioma::getTextUp(prefs, tag) : Idioma::getText(prefs, tag);
        // "New game" and "Klondike" become "New game klondike". The test goes by position: after
        // an empty first tag, the second part is still lower-cased.
        if (!first && !mayusculas) part = lowerCase(part, language);
        first = false;
        result += part;
        if (espacios) result += ' ';
    }
    // The loop adds a space after the last part as well; trimming removes it, but an empty tag in
    // the middle still leaves two spaces.
    const auto begin = result.find_first_not_of(" \t\r\n\v\f");
    if (begin == std::string::npos) return {};
    return result.substr(begin, result.find_last_not_of(" \t\r\n\v\f") - begin + 1);
}

}  // namespace i18n
