#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"

namespace i18n {

// Shows several translated tags joined into one text, on the same text TextScript would use,
// each time it is shown. A language switch does not refresh it; the next showing does.
//
// Screens create it with literal tags, for the tag test (see TextScript.h):
//     node.addComponent<i18n::TextScriptNew>(std::vector<std::string>{"new_game", "klondike"});
class TextScriptNew : public engine::ComponentOf<TextScriptNew> {
  public:
    // The tags to join, in order.
    std::vector<std::string> tagsName;
    // Upper case for every part; otherwise every part after the first is lower-cased.
    bool mayusculas = false;
    // A space between the parts.
    bool espacios = true;

    explicit TextScriptNew(std::vector<std::string> tags = {}, bool upper = false,
                           bool spaces = true)
        : tagsName(std::move(tags)), mayusculas(upper), espacios(spaces) {}

    // Sets the text to the joined translations; with no tags, warns on the platform log.
    void setLenguage();
    // The joined translations of tagsName, without surrounding spaces.
    std::string joinedText() const;

  protected:
    void shown() override { setLenguage(); }
};

}  // namespace i18n
