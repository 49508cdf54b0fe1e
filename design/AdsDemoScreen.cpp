/*
 * Builds a plain try-out page for advertising. Over a felt background it puts the coin counter, a
 * title and three buttons, then the nodes that carry the banner components. The two interstitial
 * buttons call static functions of economy::FullBanner, while the rewarded one calls the
 * RewardVideo component held by the screen node itself.
 */
#include "design/AdsDemoScreen.h"

#include <functional>
#include <string>

#include "design/CoinDesign.h"
#include "design/Placement.h"
#include "economy/AdmobSmall.h"
#include "economy/FullBanner.h"
#include "economy/RewardVideo.h"
#include "engine/Camera.h"
#include "engine/SceneTree.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shell/App.h"

namespace design {

using engine::Color;
using engine::Node;
using engine::ui::Button;
using engine::ui::Image;
using engine::ui::Text;

namespace {
// A developer's screen: its labels are not translated, like the Demo screen's.
void button(Node& parent, const std::string& name, const std::string& label, float y,
            std::function<void()> onClick) {
    // Buttons are 2.8 units tall and the callers place them 4 apart, which leaves 1.2 between
    // them.
    Node& n = placed(parent, name, {0, y, 0}, {14, 2.8f});
    n.addComponent<Image>("button_gold");
    n.addComponent<Button>().addListener(std::move(onClick));
    placed(n, "Label", {0, 0, 0}, {13, 2.4f})
        .addComponent<Text>(label, 1.1f, Color::rgb(0x3b2a00))
        .setBold(true);
}
}  // namespace

void buildAdsDemoScreen(engine::SceneTree&, Node& root) {
    Node& screen = placed(root, "AdsDemo", {0, 0, 0}, engine::Camera::kWorldSize);
    screen.addComponent<shell::App>().isDebugZarpo = false;
    placed(screen, "Background", {0, 0, 0}, engine::Camera::kWorldSize)
        .addComponent<Image>("table_felt")
        .setRaycastTarget(false);
    coinCounter(screen, {7.9f, 17.6f, 0});
    placed(screen, "Title", {0, 12, 0}, {20, 2.4f})
        .addComponent<Text>("Advertising", 1.8f, Color::rgb(0xfdfbf5))
        .setBold(true);

    // The rewarded button's listener keeps a reference to this component, so it must live as long
    // as the button does. It sits on the screen node, the button's parent, and is added before the
    // listener is made.
    auto& reward = screen.addComponent<economy::RewardVideo>();
    button(screen, "ButtonInterstitial", "Interstitial", 6,
           [] { economy::FullBanner::showInterstitial(); });
    button(screen, "ButtonOnce", "Interstitial, once a run", 2,
           [] { economy::FullBanner::showInterstitialOneTime(); });
    button(screen, "ButtonRewarded", "Rewarded video", -2, [&reward] { reward.showRewardVideo(); });

    // These two nodes have zero size and only carry their components; nothing is drawn here for
    // them.
    placed(screen, "AdmobSmall", {0, 0, 0}, {0, 0}).addComponent<economy::AdmobSmall>();
    placed(screen, "FullBanner", {0, 0, 0}, {0, 0}).addComponent<economy::FullBanner>();
}

}  // namespace design
