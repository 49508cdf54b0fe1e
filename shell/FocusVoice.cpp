/*
 * Puts the focused control into words and speaks them: the visible texts below its node, or words
 * chosen by the node's name when there are none, then a toggle's state. An empty result is not
 * spoken.
 */
#include "shell/FocusVoice.h"

#include "app/ComponentSo.h"
#include "engine/Node.h"
#include "engine/SceneTree.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "shell/TableVoice.h"

namespace shell {

namespace {

// An inactive node ends its whole branch. `out` is shared by the recursion, so only the first text
// found goes without a separator.
void gather(const engine::Node& n, std::string& out) {
    if (!n.activeInHierarchy()) return;
    for (const auto& c : n.components())
        if (const auto* t = dynamic_cast<const engine::ui::Text*>(c.get()); t && !t->text().empty())
            out += (out.empty() ? "" : ", ") + t->text();
    for (const engine::Node* child : n.children()) gather(*child, out);
}

// Buttons that show only a picture, by their node's name.
std::string pictureWords(const engine::SceneTree& tree, const std::string& name) {
    if (name == "ButtonMenu") return tableWords(tree, "key_button_menu");
    if (name == "ButtonShop") return tableWords(tree, "key_button_shop");
    if (name == "ButtonSound")
        return tableWords(tree, "key_button_sound") + ", " +
               tableWords(
                   tree, app::ComponentSo::isSound(tree.services().prefs()) ? "key_on" : "key_off");
    if (name == "CloseArea") return tableWords(tree, "close");
    return {};
}

}  // namespace

std::string focusedWords(const engine::SceneTree& tree, const engine::ui::Selectable& focused) {
    std::string text;
    gather(focused.node(), text);
    // The names are matched exactly; a picture button with any other name yields no words here.
    if (text.empty()) text = pictureWords(tree, focused.node().name());
    // A toggle showing "Music" and switched on gives "Music, " and the translation of key_on.
    if (const auto* toggle = dynamic_cast<const engine::ui::Toggle*>(&focused))
        text +=
            (text.empty() ? "" : ", ") + tableWords(tree, toggle->isOn() ? "key_on" : "key_off");
    return text;
}

void sayFocused(engine::SceneTree& tree, const engine::ui::Selectable& focused) {
    const std::string text = focusedWords(tree, focused);
    if (!text.empty()) tableSay(tree, text);
}

}  // namespace shell
