#pragma once

// What the three pages of the game service share: the felt, a title and a back button that
// returns to the screen the page was opened from. Their places are set by page::lay, in
// ServicePageLayout.h, for the layout in use.
#include <string>

#include "design/Placement.h"
#include "engine/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "games/klondike/SceneManagerZarpo.h"
#include "i18n/TextScript.h"
#include "services/PageBack.h"

namespace design::page {

inline constexpr engine::Color kInk = engine::Color::rgb(0xfdfbf5);
inline constexpr engine::Color kSoftInk = engine::Color::rgb(0xcfe6d6);
inline constexpr engine::Color kDarkInk = engine::Color::rgb(0x3b2a00);
inline constexpr float kRowWidth = 20.5f;

inline engine::ui::Text& text(engine::Node& parent, const std::string& name, const std::string& s,
                              engine::Vec3 at, engine::Vec2 size, float fontSize,
                              engine::Color color = kInk,
                              engine::TextAlign align = engine::TextAlign::Center) {
    auto& t = placed(parent, name, at, size).addComponent<engine::ui::Text>(s, fontSize, color);
    t.setAlign(align);
    return t;
}

// The page's root node, named after the page, with the felt and the back key.
inline engine::Node& screen(engine::Node& root, const std::string& name) {
    engine::Node& page = placed(root, name, {0, 0, 0}, engine::Camera::kWorldSize);
    page.addComponent<services::PageBack>().fallbackScreen =
        klondike::SceneManagerZarpo::MainScenes[0];
    placed(page, "Background", {0, 0, 0}, engine::Camera::kWorldSize)
        .addComponent<engine::ui::Image>("table_felt")
        .setRaycastTarget(false);
    return page;
}

// A bold title at the top; returns its text.
inline engine::ui::Text& title(engine::Node& page, const std::string& s) {
    auto& t = text(page, "TextTitle", s, {0, 0, 0}, {21, 2.6f}, 1.6f);
    t.setBold(true);
    return t;
}

inline void backButton(engine::Node& page) {
    engine::Node& back = placed(page, "ButtonBack", {0, 0, 0}, {9, 2.6f});
    back.addComponent<engine::ui::Image>("button_back");
    auto* leave = page.getComponent<services::PageBack>();
    back.addComponent<engine::ui::Button>().addListener([leave] { leave->back(); });
    engine::Node& label = placed(back, "Label", {0.7f, 0, 0}, {6.8f, 2.2f});
    label.addComponent<engine::ui::Text>("", 1.15f, kDarkInk).setBold(true);
    label.addComponent<i18n::TextScript>("back");
}

// A row panel across the page; gold when `highlight`.
inline engine::Node& row(engine::Node& page, const std::string& name, float height,
                         bool highlight = false) {
    engine::Node& r = placed(page, name, {0, 0, 0}, {kRowWidth, height});
    r.addComponent<engine::ui::Image>(highlight ? "button_gold" : "hud_panel");
    return r;
}

}  // namespace design::page
