/*
 * Builds the flying coin and the counter it heads for. The coin is registered with the scene tree
 * as a named builder, while the counter is built directly on a screen, whose helper is handed the
 * text that shows the balance.
 */
#include "design/CoinDesign.h"

#include "design/Placement.h"
#include "economy/CoinEffect.h"
#include "economy/CoinsHelper.h"
#include "engine/SceneTree.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace design {

using engine::Color;
using engine::Node;
using engine::ui::Image;
using engine::ui::Text;

namespace {
constexpr float kCoinSide = 1.3f;

void buildFlyingCoin(engine::SceneTree&, Node& top) {
    top.setSize({kCoinSide, kCoinSide});
    top.addComponent<Image>("coin").setRaycastTarget(false);
    top.addComponent<economy::CoinEffect>();
}
}  // namespace

void registerCoinTemplates(engine::SceneTree& tree) {
    tree.registerTemplate("FlyingCoin", buildFlyingCoin);
}

economy::CoinsHelper& coinCounter(Node& screen, engine::Vec3 at) {
    Node& plate = placed(screen, "CoinsCounter", at, {5.6f, 1.55f});
    plate.addComponent<Image>("coin_pill").setRaycastTarget(false);
    placed(plate, "ImageCoin", {-1.95f, 0, 0}, {kCoinSide, kCoinSide})
        .addComponent<Image>("coin")
        .setRaycastTarget(false);
    Node& value = placed(plate, "TextCoins", {0.55f, 0, 0}, {3.6f, 1.3f});
    auto& text = value.addComponent<Text>("0", 1.1f, Color::rgb(0xfdfbf5));
    text.setBold(true);
    // The helper sits on the screen, not on the plate. Screens reach "ImageCoin" through
    // TextCoins' parent, so the text must stay a direct child of the plate.
    auto& helper = screen.addComponent<economy::CoinsHelper>();
    helper.TextCoins = &text;
    return helper;
}

}  // namespace design
