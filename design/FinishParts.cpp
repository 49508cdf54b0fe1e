/*
 * Builds the buttons the finish screens share: a picture with a bold translated label across it,
 * and the button that deals the same game again. The second is made by the first and then gets the
 * deal's number and its listener.
 */
#include "design/FinishParts.h"

#include <utility>

#include "design/Placement.h"
#include "engine/SceneTree.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "games/cards/DealNumber.h"
#include "i18n/TextScript.h"

namespace design {

using engine::Node;

engine::ui::Button& finishButton(Node& parent, const std::string& name, const char* tag,
                                 const std::string& picture, engine::Vec3 at, engine::Vec2 size,
                                 float fontSize, engine::Color ink) {
    Node& b = placed(parent, name, at, size);
    b.addComponent<engine::ui::Image>(picture);
    auto& button = b.addComponent<engine::ui::Button>();
    // The label box keeps inside the picture's edge: a 12 by 2.8 button leaves 11.4 by 2.4 for its
    // text.
    Node& label = placed(b, "Label", {0, 0, 0}, {size.x - 0.6f, size.y - 0.4f});
    label.addComponent<engine::ui::Text>("", fontSize, ink).setBold(true);
    label.addComponent<i18n::TextScript>(tag);
    return button;
}

engine::ui::Button& finishReplayButton(engine::SceneTree& tree, Node& parent,
                                       const std::string& game, std::function<void()> next,
                                       const std::string& picture, engine::Vec2 size,
                                       float fontSize, engine::Color ink) {
    auto& button = finishButton(parent, "ButtonReplay", "deal_replay", picture, {0, 0, 0}, size,
                                fontSize, ink);
    engine::Prefs& prefs = tree.services().prefs();
    // Read once, while the screen is built; the listener keeps its own copy.
    const std::uint32_t number = cards::currentDeal(prefs, game).number;
    button.node().setActive(number != 0);
    button.addListener([&prefs, game, number, next = std::move(next)] {
        // The request has to be stored before `next` leaves for the game.
        cards::requestDeal(prefs, game, number);
        next();
    });
    return button;
}

}  // namespace design
