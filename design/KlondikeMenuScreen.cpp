#include "design/KlondikeMenuScreen.h"

#include <string>

#include "art/TableArt.h"
#include "design/CoinDesign.h"
#include "design/DialogsDesign.h"
#include "design/GameServicePanel.h"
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
constexpr Vec2 kLowButton{9.8f, 2.6f};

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
// Where the menu's parts lie in one layout; each part's insides are its own.
struct MenuDesign {
    Vec3 coins, shop, fan, title, game, gameService;
    bool showFan;
    Vec3 modes[4];
    // Buttons of the lower rows are drawn at this scale.
    float buttonScale;
    // The other games and then settings and about, one after another along rows of
    // `perRow` buttons `slot` apart, the first row at rowsY, the next one rowStep lower.
    int perRow;
    float slot, rowsY, rowStep;
};

// Upright: title, game service, the four modes, the other games, settings, the banner's room.
constexpr MenuDesign kPortrait{
    .coins = {6.2f, 18.3f, 0},
    .shop = {9.95f, 18.3f, 0},
    .fan = {0, 15.2f, 0},
    .title = {0, 12.0f, 0},
    .game = {0, 10.1f, 0},
    .gameService = {0, 7.95f, 0},
    .showFan = true,
    .modes = {{0, 4.2f, 0}, {0, 0.0f, 0}, {0, -4.2f, 0}, {0, -8.4f, 0}},
    .buttonScale = 1.0f,
    .perRow = 2,
    .slot = 10.2f,
    .rowsY = -12.2f,
    .rowStep = 3.0f,
};

// Wide: the title and the game service across the top, the modes two by two, one row of the
// other buttons, the banner's room at the foot. The fan of cards has no room here.
constexpr MenuDesign kLandscape{
    .coins = {14.7f, 10.0f, 0},
    .shop = {18.45f, 10.0f, 0},
    .fan = {0, 0, 0},
    .title = {0, 8.4f, 0},
    .game = {0, 6.6f, 0},
    .gameService = {0, 4.5f, 0},
    .showFan = false,
    .modes = {{-9.75f, 1.3f, 0}, {9.75f, 1.3f, 0}, {-9.75f, -2.7f, 0}, {9.75f, -2.7f, 0}},
    .buttonScale = 0.95f,
    .perRow = 4,
    .slot = 9.8f,
    .rowsY = -6.3f,
    .rowStep = 3.0f,
};

const MenuDesign& designFor(engine::Layout layout) {
    return layout == engine::Layout::Landscape ? kLandscape : kPortrait;
}

// Puts a part in its place; a part that slides in slides to the new place.
void put(Node& menu, const char* name, Vec3 at) {
    Node* n = menu.find(name);
    if (!n) return;
    n->setLocalPosition(at);
    if (auto* appear = n->getComponent<shell::Appear>()) appear->startPos = at;
}

void layMenu(Node& root, engine::Layout layout, Vec2 world) {
    const MenuDesign& d = designFor(layout);
    Node& menu = *root.find("CanvasMenu");
    menu.setSize(world);
    menu.find("Background")->setSize(world);
    put(menu, "CoinsCounter", d.coins);
    put(menu, "ButtonShop", d.shop);
    put(menu, "ImageFan", d.fan);
    menu.find("ImageFan")->setActive(d.showFan);
    put(menu, "TextTitle", d.title);
    put(menu, "TextGame", d.game);
    put(menu, "PlaceGameService", d.gameService);
    const Vec3 scale{d.buttonScale, d.buttonScale, 1};
    for (int m = 0; m < 4; ++m) {
        const std::string name = "ButtonMode" + std::to_string(m);
        put(menu, name.c_str(), d.modes[m]);
        menu.find(name)->setLocalScale(scale);
    }
    // The other games' buttons are as many as their menus; each row is centred.
    std::vector<Node*> lower;
    for (const char* name : {"ButtonGame1", "ButtonGame2", "ButtonSettings", "ButtonAbout"})
        if (Node* n = menu.find(name)) lower.push_back(n);
    const auto perRow = static_cast<std::size_t>(d.perRow);
    std::size_t i = 0;
    for (int row = 0; i < lower.size(); ++row) {
        const std::size_t inRow = std::min(perRow, lower.size() - i);
        float x = -d.slot * (static_cast<float>(inRow) - 1) / 2;
        for (std::size_t k = 0; k < inRow; ++k, ++i, x += d.slot) {
            Node* n = lower[i];
            const Vec3 at{x, d.rowsY - d.rowStep * static_cast<float>(row), 0};
            n->setLocalPosition(at);
            n->setLocalScale(scale);
            if (auto* appear = n->getComponent<shell::Appear>()) appear->startPos = at;
        }
    }
    if (Node* dialogs = root.find("DialogsLibrary")) {
        dialogs->setSize(world);
        for (Node* dialog : dialogs->children()) {
            dialog->setSize(world);
            if (Node* body = dialog->find("Body")) body->setSize(world);
        }
    }
}
}  // namespace

void relayKlondikeMenuScreen(engine::SceneTree& tree, Node& root) {
    if (root.find("CanvasMenu")) layMenu(root, tree.camera().layout(), tree.camera().worldSize());
}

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

    // Top bar: the drop-down menu's button will take the left corner.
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
    // Placed by layMenu, row by row.
    for (int g : games) {
        const char* tag = g == SceneManagerZarpo::GAME_SPIDER ? "spider" : "freecell";
        plainButton(menu, "ButtonGame" + std::to_string(g), tag, "", {0, 0, 0}, kLowButton)
            .addListener([&nav, g] { nav.goToGame(g); });
    }
    Button& settings =
        plainButton(menu, "ButtonSettings", "settings", "gear", {0, 0, 0}, kLowButton);
    settings.addListener([&nav] { nav.openSceneConfig(); });
    Button& about = plainButton(menu, "ButtonAbout", "about", "", {0, 0, 0}, kLowButton);

    // The banner at the bottom, below every button, and the interstitials.
    placed(menu, "AdmobSmall", {0, 0, 0}, {0, 0}).addComponent<economy::AdmobSmall>();
    placed(menu, "FullBanner", {0, 0, 0}, {0, 0}).addComponent<economy::FullBanner>();

    // The dialogs over everything: the about box on its button (until the drop-down menu
    // carries it), the developer's messages and the rate prompt on their own, as each start
    // of the menu counts.
    const Dialogs dialogs = addDialogs(root);
    about.addListener([box = dialogs.about] {
        if (box) box->setActive(true);
    });
    layMenu(root, tree.camera().layout(), tree.camera().worldSize());
}

}  // namespace design
