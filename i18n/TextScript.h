#pragma once

#include <string>
#include <string_view>

#include "engine/Component.h"

namespace engine::ui {
class Text;
}

namespace i18n {

// Shows the translation of one tag on the text of its node (or, when the node has none, of
// its first descendant with a text), each time it is shown and whenever the language changes.
//
// Screens create it with the literal tag as the first argument,
//     node.addComponent<i18n::TextScript>("settings");
// (or addComponent<TextScript>, or addComponent<TextScriptNew>(std::vector<std::string>{...})
// with literal tags, or setTagName with a literal): that is the form the tag test reads to make
// sure the translation resource holds every tag a screen shows.
class TextScript : public engine::ComponentOf<TextScript> {
  public:
    // The tag to show; empty shows nothing.
    std::string tagName;
    // Show in upper case.
    bool mayusculas = false;
    // Show in lower case (wins over mayusculas).
    bool minusculas = false;

    explicit TextScript(std::string tag = {}, bool upper = false, bool lower = false)
        : tagName(std::move(tag)), mayusculas(upper), minusculas(lower) {}

    // Sets the text to this component's translation of tagName; nothing for an empty tag or
    // when no text is found.
    void setLenguage();
    // The translation of `tag` with this component's casing; "" for the empty tag.
    std::string getText(std::string_view tag) const;
    // Sets tagName and shows it.
    void setTagName(std::string tagN);

  protected:
    void shown() override { setLenguage(); }
};

// The text element a translating component writes to: the node's own, else the first one
// among its descendants; null when there is none.
engine::ui::Text* translatedText(const engine::Component& script);

}  // namespace i18n
