/*
 * Builds the sign-in button and the two-button panel that share one spot on a screen, and hands
 * both to a PlayGames component, which is returned so that the caller can reach it.
 */
#include "design/GameServicePanel.h"

#include <string>

#include "design/Placement.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "i18n/TextScript.h"
#include "services/PlayGames.h"

namespace design {

using engine::Color;
using engine::Node;

namespace {
constexpr engine::Vec2 kButton{9.8f, 2.2f};

Node& button(Node& parent, const std::string& name, const char* tag, const char* picture,
             engine::Vec3 at, Color ink) {
    Node& b = placed(parent, name, at, kButton);
    b.addComponent<engine::ui::Image>(picture);
    b.addComponent<engine::ui::Button>();
    Node& label = placed(b, "Label", {0, 0, 0}, {kButton.x - 0.6f, kButton.y - 0.4f});
    label.addComponent<engine::ui::Text>("", 0.95f, ink).setBold(true);
    label.addComponent<i18n::TextScript>(tag);
    return b;
}
}  // namespace

services::PlayGames& gameServicePanel(Node& screen, engine::Vec3 at) {
    constexpr Color kInk = Color::rgb(0xfdfbf5);
    constexpr Color kDarkInk = Color::rgb(0x3b2a00);
    auto& play = screen.addComponent<services::PlayGames>();
    // Two 9.8-wide buttons and a 0.6 gap make 20.2; with centres at -5.2 and 5.2 they fill the
    // panel edge to edge.
    Node& panel = placed(screen, "PanelSignIn", at, {2 * kButton.x + 0.6f, kButton.y});
    button(panel, "ButtonLeaderBoard", "leaderboard", "hud_panel", {-(kButton.x + 0.6f) / 2, 0, 0},
           kInk);
    button(panel, "ButtonArchievements", "achievements", "hud_panel",
           {(kButton.x + 0.6f) / 2, 0, 0}, kInk);
    // The panel and the sign-in button both lie at `at`, so the panel starts hidden.
    panel.setActive(false);
    play.panelIsSignIn = &panel;
    play.buttonSignIn = &button(screen, "ButtonSignIn", "sign_in", "button_gold", at, kDarkInk);
    return play;
}

}  // namespace design
