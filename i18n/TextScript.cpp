/*
 * Finds the text a script writes to and fills it with the tag's translation, cased by the script's
 * flags. Casing follows the current language, read anew on each call.
 */
#include "i18n/TextScript.h"

#include "engine/Node.h"
#include "engine/SceneTree.h"
#include "engine/ui/Text.h"
#include "i18n/Idioma.h"
#include "i18n/TextCase.h"

namespace i18n {

engine::ui::Text* translatedText(const engine::Component& script) {
    return script.node().getComponentInChildren<engine::ui::Text>();
}

void TextScript::setLenguage() {
    // Before the component is in a tree, setTagName only stores the tag; the next showing writes
    // it.
    if (tagName.empty() || !tree()) return;
    if (engine::ui::Text* text = translatedText(*this)) text->setText(getText(tagName));
}

std::string TextScript::getText(std::string_view tag) const {
    if (tag.empty() || !tree()) return {};
    const engine::Prefs& prefs = tree()->services().prefs();
    if (minusculas) return lowerCase(Idioma::getText(prefs, tag), Idioma::getIdioma(prefs));
    if (mayusculas) return Idioma::getTextUp(prefs, tag);
    return Idioma::getText(prefs, tag);
}

void TextScript::setTagName(std::string tagN) {
    tagName = std::move(tagN);
    setLenguage();
}

}  // namespace i18n
