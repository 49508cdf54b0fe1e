#include "design/SpiderMenuScreen.h"

#include <algorithm>
#include <string>
#include <vector>

#include "art/SpiderArt.h"
#include "design/CoinDesign.h"
#include "design/DialogsDesign.h"
#include "design/DropdownDesign.h"
#include "design/LanguageChooser.h"
#include "design/Placement.h"
#include "economy/AdmobSmall.h"
#include "economy/CoinsHelper.h"
#include "economy/FullBanner.h"
#include "engine/Camera.h"
#include "engine/SceneTree.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "games/klondike/SceneManagerZarpo.h"
#include "games/spider/GamePrefSpider.h"
#include "games/spider/ModeRecordSpider.h"
#include "games/spider/SceneManagerZarpoSpider.h"
#include "i18n/TextScript.h"
#include "shell/Appear.h"
#include "shell/BackButton.h"

namespace design {

using engine::Color;
using engine::Node;
using engine::Vec2;
using engine::Vec3;
using engine::ui::Button;
using engine::ui::Image;
using engine::ui::Text;
using klondike::SceneManagerZarpo;
using spider::GamePrefSpider;
using spider::SceneManagerZarpoSpider;

namespace {
constexpr Color kInk = Color::rgb(0xfdfbf5);
constexpr Color kDarkInk = Color::rgb(0x23301f);
constexpr Color kSoftInk = Color::rgb(0x5d6b55);
constexpr Vec2 kModeButton{20.0f, 4.0f};

Text& label(Node& parent, const std::string& name, Vec3 at, Vec2 size, float fontSize,
            Color color) {
    auto& t = placed(parent, name, at, size).addComponent<Text>("", fontSize, color);
    t.setWrap(false);
    return t;
}

void modeButton(Node& menu, SceneManagerZarpoSpider& nav, int mode, float y) {
    static constexpr const char* kCaptions[] = {"mode_1_suit", "mode_2_suits", "mode_4_suits"};
    Node& b = placed(menu, "ButtonMode" + std::to_string(mode), {0, y, 0}, kModeButton);
    b.addComponent<Image>("menu_button");
    b.addComponent<Button>().addListener([&nav, mode] { nav.openScene(mode); });
    placed(b, "ImageMode", {-7.9f, 0.1f, 0}, {3.0f, 3.0f})
        .addComponent<Image>(art::spiderModeName(mode))
        .setRaycastTarget(false);
    Text& caption = label(b, "TextMode", {1.6f, 0.75f, 0}, {15.5f, 1.5f}, 1.05f, kDarkInk);
    caption.setBold(true);
    caption.setAlign(engine::TextAlign::Left);
    caption.node().addComponent<i18n::TextScript>(kCaptions[mode]);
    Text& record = label(b, "TextRecord", {1.6f, -0.85f, 0}, {15.5f, 1.2f}, 0.8f, kSoftInk);
    record.setAlign(engine::TextAlign::Left);
    auto& rec = b.addComponent<spider::ModeRecordSpider>();
    rec.mode = mode;
    rec.text = &record;
    auto& appear = b.addComponent<shell::Appear>();
    appear.distance = {mode % 2 == 0 ? -24.0f : 24.0f, 0, 0};
    appear.delay = 0.06f * static_cast<float>(mode);
    appear.smoothTime = 0.18f;
}
}  // namespace

void buildSpiderMenuScreen(engine::SceneTree& tree, Node& root) {
    Node& menu = placed(root, "CanvasMenu", {0, 0, 0}, engine::Camera::kWorldSize);
    auto& nav = menu.addComponent<SceneManagerZarpoSpider>();
    // Back leads to the main menu, where the app starts.
    menu.addComponent<shell::BackButton>();
    placed(menu, "Background", {0, 0, 0}, engine::Camera::kWorldSize)
        .addComponent<Image>("table_felt")
        .setRaycastTarget(false);
    coinCounter(menu, {6.2f, 18.3f, 0});

    placed(menu, "ImageFan", {0, 14.6f, 0}, {9.0f, 4.2f})
        .addComponent<Image>("menu_fan")
        .setRaycastTarget(false);
    Text& title = label(menu, "TextTitle", {0, 11.2f, 0}, {21, 2.4f}, 2.1f, kInk);
    title.setText(tree.services().device().productName());
    title.setBold(true);
    label(menu, "TextGame", {0, 9.2f, 0}, {21, 1.6f}, 1.3f, Color::rgb(0xffd54a))
        .node()
        .addComponent<i18n::TextScript>("spider");
    placed(menu, "PlaceGameService", {0, 6.9f, 0}, {21, 2.2f});

    modeButton(menu, nav, GamePrefSpider::PALS_1, 3.0f);
    modeButton(menu, nav, GamePrefSpider::PALS_2, -1.6f);
    modeButton(menu, nav, GamePrefSpider::PALS_4, -6.2f);

    // The other games, each only once its menu exists.
    std::vector<int> games;
    for (int g : {SceneManagerZarpo::GAME_ZORARURED, SceneManagerZarpo::GAME_FREECELL})
        if (tree.hasScreen(SceneManagerZarpo::MainScenes[g])) games.push_back(g);
    const float slot = 20.0f / static_cast<float>(std::max<std::size_t>(games.size(), 1));
    float x = -10.0f + slot / 2;
    for (int g : games) {
        Node& b =
            placed(menu, "ButtonGame" + std::to_string(g), {x, -12.4f, 0}, {slot - 0.4f, 2.8f});
        b.addComponent<Image>("menu_button_dark");
        b.addComponent<Button>().addListener([&tree, g] { SceneManagerZarpo::goToGame(tree, g); });
        label(b, "Label", {0, 0.1f, 0}, {slot - 1.6f, 2.0f}, 1.05f, kInk)
            .node()
            .addComponent<i18n::TextScript>(g == SceneManagerZarpo::GAME_ZORARURED ? "klondike"
                                                                                   : "freecell");
        x += slot;
    }
    // Share, rate, report, more games, about and language, from the top-left corner.
    addDropdown(menu, false);
    placed(menu, "AdmobSmall", {0, 0, 0}, {0, 0}).addComponent<economy::AdmobSmall>();
    placed(menu, "FullBanner", {0, 0, 0}, {0, 0}).addComponent<economy::FullBanner>();

    // Over everything, the about box and the language chooser of the drop-down menu.
    addDialogs(root, false);
    buildLanguageChooser(*root.find("DialogsLibrary"), nullptr, nullptr);
}

}  // namespace design
