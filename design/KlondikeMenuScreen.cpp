#include "design/KlondikeMenuScreen.h"

#include <string>

#include "art/TableArt.h"
#include "design/CoinDesign.h"
#include "design/DialogsDesign.h"
#include "design/DropdownDesign.h"
#include "design/GameServicePanel.h"
#include "design/LanguageChooser.h"
#include "design/Placement.h"
#include "economy/AdmobSmall.h"
#include "economy/CoinsHelper.h"
#include "economy/DailyCoinsManager.h"
#include "economy/FullBanner.h"
#include "engine/Camera.h"
#include "engine/SceneTree.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "games/klondike/GamePref.h"
#include "games/klondike/ModeRecord.h"
#include "games/klondike/SceneManagerZarpo.h"
#include "i18n/TextScript.h"
#include "shell/App.h"
#include "shell/Appear.h"
#include "shell/BackButton.h"
#include "shell/ButtonPressEventTrigger.h"

namespace design {

using engine::Color;
using engine::Node;
using engine::Vec2;
using engine::Vec3;
using engine::ui::Button;
using engine::ui::Image;
using engine::ui::Text;
using klondike::GamePref;
using klondike::SceneManagerZarpo;

namespace {
constexpr Color kInk = Color::rgb(0xfdfbf5);
constexpr Color kDarkInk = Color::rgb(0x23301f);
constexpr Color kSoftInk = Color::rgb(0x5d6b55);
constexpr Vec2 kModeButton{20.0f, 3.8f};

Text& label(Node& parent, const std::string& name, Vec3 at, Vec2 size, float fontSize,
            Color color) {
    auto& t = placed(parent, name, at, size).addComponent<Text>("", fontSize, color);
    t.setWrap(false);
    return t;
}

// The element slides in from the side, one after another down the screen.
void slideIn(Node& n, float fromX, float delay) {
    auto& appear = n.addComponent<shell::Appear>();
    appear.distance = {fromX, 0, 0};
    appear.delay = delay;
    appear.smoothTime = 0.18f;
}

void modeButton(Node& menu, SceneManagerZarpo& nav, int mode, float y) {
    const bool spanish = mode == GamePref::SPANISH_1 || mode == GamePref::SPANISH_3;
    const int cards = mode == GamePref::SPANISH_3 || mode == GamePref::POCKER_3 ? 3 : 1;
    static constexpr const char* kCaptions[] = {"mode_spanish_1", "mode_spanish_3", "mode_pocker_1",
                                                "mode_pocker_3"};
    Node& b = placed(menu, "ButtonMode" + std::to_string(mode), {0, y, 0}, kModeButton);
    b.addComponent<Image>("menu_button");
    b.addComponent<Button>().addListener([&nav, mode] { nav.openScene(mode); });
    placed(b, "ImageMode", {-7.9f, 0.1f, 0}, {3.0f, 3.0f})
        .addComponent<Image>(art::modeName(spanish, cards))
        .setRaycastTarget(false);
    Text& caption = label(b, "TextMode", {1.6f, 0.75f, 0}, {15.5f, 1.5f}, 1.05f, kDarkInk);
    caption.setBold(true);
    caption.setAlign(engine::TextAlign::Left);
    caption.node().addComponent<i18n::TextScript>(kCaptions[mode]);
    Text& record = label(b, "TextRecord", {1.6f, -0.85f, 0}, {15.5f, 1.2f}, 0.8f, kSoftInk);
    record.setAlign(engine::TextAlign::Left);
    auto& rec = b.addComponent<klondike::ModeRecord>();
    rec.mode = mode;
    rec.text = &record;
    slideIn(b, mode % 2 == 0 ? -24.0f : 24.0f, 0.06f * mode);
}

// A plain dark button with a caption; `icon` may be empty.
Button& plainButton(Node& menu, const std::string& name, const char* tag, const std::string& icon,
                    Vec3 at, Vec2 size) {
    Node& b = placed(menu, name, at, size);
    b.addComponent<Image>("menu_button_dark");
    auto& button = b.addComponent<Button>();
    const float iconSide = size.y * 0.6f;
    float textX = 0;
    if (!icon.empty()) {
        placed(b, "Icon", {-size.x / 2 + iconSide, 0.1f, 0}, {iconSide, iconSide})
            .addComponent<Image>(icon)
            .setRaycastTarget(false);
        textX = iconSide * 0.6f;
    }
    Text& t =
        label(b, "Label", {textX, 0.1f, 0}, {size.x - 2 * iconSide, size.y * 0.7f}, 1.05f, kInk);
    t.node().addComponent<i18n::TextScript>(tag);
    return button;
}
}  // namespace

void buildKlondikeMenuScreen(engine::SceneTree& tree, Node& root) {
    Node& menu = placed(root, "CanvasMenu", {0, 0, 0}, engine::Camera::kWorldSize);
    // Start-up first: the language is chosen before any text of the screen is translated.
    menu.addComponent<shell::App>().isDebugZarpo = false;
    auto& nav = menu.addComponent<SceneManagerZarpo>();
    auto& back = menu.addComponent<shell::BackButton>();
    back.isQuitOnBack = true;
    placed(menu, "Background", {0, 0, 0}, engine::Camera::kWorldSize)
        .addComponent<Image>("table_felt")
        .setRaycastTarget(false);

    // Top bar: the drop-down menu's button takes the left corner.
    economy::CoinsHelper& coins = coinCounter(menu, {6.2f, 18.3f, 0});
    menu.addComponent<economy::DailyCoinsManager>().coinsUpMeter =
        coins.TextCoins->node().parent()->find("ImageCoin");
    Node& store = placed(menu, "ButtonShop", {9.85f, 18.3f, 0}, {1.8f, 1.8f});
    store.addComponent<Image>("store_plus");
    // The store screen comes later; until then the button is there but greyed out.
    store.addComponent<Button>().setInteractable(tree.hasScreen("Shop"));
    store.addComponent<shell::ButtonPressEventTrigger>();

    placed(menu, "ImageFan", {0, 15.2f, 0}, {9.0f, 4.2f})
        .addComponent<Image>("menu_fan")
        .setRaycastTarget(false);
    Text& title = label(menu, "TextTitle", {0, 12.0f, 0}, {21, 2.4f}, 2.1f, kInk);
    title.setText(tree.services().device().productName());
    title.setBold(true);
    label(menu, "TextGame", {0, 10.1f, 0}, {21, 1.6f}, 1.3f, Color::rgb(0xffd54a))
        .node()
        .addComponent<i18n::TextScript>("klondike");
    // The game service's panel goes between the title and the modes.
    gameServicePanel(placed(menu, "PlaceGameService", {0, 7.95f, 0}, {21, 2.2f}), {0, 0, 0});

    modeButton(menu, nav, GamePref::SPANISH_1, 4.2f);
    modeButton(menu, nav, GamePref::SPANISH_3, 0.0f);
    modeButton(menu, nav, GamePref::POCKER_1, -4.2f);
    modeButton(menu, nav, GamePref::POCKER_3, -8.4f);

    // The other games, each only once its menu exists.
    std::vector<int> games;
    for (int g : {SceneManagerZarpo::GAME_SPIDER, SceneManagerZarpo::GAME_FREECELL})
        if (tree.hasScreen(SceneManagerZarpo::MainScenes[g])) games.push_back(g);
    const float gameSlot = 20.0f / std::max<std::size_t>(games.size(), 1);
    float x = -10.0f + gameSlot / 2;
    for (int g : games) {
        const char* tag = g == SceneManagerZarpo::GAME_SPIDER ? "spider" : "freecell";
        plainButton(menu, "ButtonGame" + std::to_string(g), tag, "", {x, -12.2f, 0},
                    {gameSlot - 0.4f, 2.6f})
            .addListener([&nav, g] { nav.goToGame(g); });
        x += gameSlot;
    }
    const float lowY = games.empty() ? -12.2f : -15.2f;
    Button& settings =
        plainButton(menu, "ButtonSettings", "settings", "gear", {0, lowY, 0}, {9.8f, 2.6f});
    settings.addListener([&nav] { nav.openSceneConfig(); });
    // Share, rate, report, more games, about and language: the drop-down menu, over the rest.
    addDropdown(menu, true);

    // The banner at the bottom, below every button, and the interstitials.
    placed(menu, "AdmobSmall", {0, 0, 0}, {0, 0}).addComponent<economy::AdmobSmall>();
    placed(menu, "FullBanner", {0, 0, 0}, {0, 0}).addComponent<economy::FullBanner>();

    // The dialogs over everything: the about box and the language chooser for the drop-down
    // menu, the developer's messages and the rate prompt on their own, as each start of the
    // menu counts.
    addDialogs(root);
    buildLanguageChooser(*root.find("DialogsLibrary"), nullptr, nullptr);
}

}  // namespace design
