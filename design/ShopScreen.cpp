/*
 * Builds the coin store under a scene's root and, apart from it, a purchase dialog under the
 * persistent root. The store is made once with provisional places; a layout pass then finds its
 * parts by name and moves them to the places listed for the camera's layout, and the same pass
 * serves each later turn of the screen. The entries are not made here: the economy::Shop component
 * is handed an inactive template and the grid. The dialog passes its one answer to the caller's
 * callback.
 */
#include "design/ShopScreen.h"

#include <memory>
#include <string>
#include <utility>

#include "design/CoinDesign.h"
#include "design/Placement.h"
#include "economy/AdmobSmall.h"
#include "economy/RewardVideo.h"
#include "economy/Shop.h"
#include "economy/buttonShop.h"
#include "engine/Camera.h"
#include "engine/SceneTree.h"
#include "engine/purchases/PurchaseService.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"
#include "i18n/Idioma.h"
#include "i18n/TextScript.h"
#include "shell/BackButton.h"

namespace design {

using engine::Color;
using engine::Node;
using engine::Vec2;
using engine::Vec3;
using engine::ui::Button;
using engine::ui::Image;
using engine::ui::Text;

namespace {
constexpr Color kInk = Color::rgb(0xfdfbf5);
constexpr Color kDarkInk = Color::rgb(0x23301f);
constexpr Color kPriceInk = Color::rgb(0x8a5a00);
// Both the template's size and the grid's cell size. With the 0.7 gap, two columns take 20.7 of
// the upright grid's 21, and three take 31.4 of the wide grid's 33, so a wider entry needs wider
// grids.
constexpr Vec2 kEntry{10.0f, 8.0f};

// Text stays on one line and starts empty; the caller sets it or adds a TextScript with a tag.
Text& label(Node& parent, const std::string& name, Vec3 at, Vec2 size, float fontSize,
            Color color) {
    auto& t = placed(parent, name, at, size).addComponent<Text>("", fontSize, color);
    t.setWrap(false);
    return t;
}

// The template every entry of the store is a copy of.
void entryTemplate(Node& screen) {
    Node& b = placed(screen, "ButtonPref", {0, 0, 0}, kEntry);
    b.addComponent<Image>("shop_button");
    auto& shopButton = b.addComponent<economy::buttonShop>();
    shopButton.b = &b.addComponent<Button>();
    shopButton.spriteRewardVideo = "shop_video";
    // ImageCoin and Image share one place and size, as do TextCoins and TextReward below, so
    // showing both of a pair would draw one over the other.
    Node& coins = placed(b, "ImageCoin", {0, 1.4f, 0}, {4.2f, 4.2f});
    coins.addComponent<Image>("shop_pack").setRaycastTarget(false);
    shopButton.imageCoin = &coins;
    shopButton.image = &placed(b, "Image", {0, 1.4f, 0}, {4.2f, 4.2f}).addComponent<Image>();
    shopButton.image->setRaycastTarget(false);
    Text& count = label(b, "TextCoins", {0, -1.6f, 0}, {9, 1.6f}, 1.4f, kDarkInk);
    count.setBold(true);
    shopButton.textCoins = &count;
    Text& reward = label(b, "TextReward", {0, -1.6f, 0}, {9, 1.6f}, 1.2f, kDarkInk);
    reward.setBold(true);
    shopButton.textReward = &reward;
    // Until the store reports a price.
    Text& price = label(b, "TextPrice", {0, -3.05f, 0}, {9, 1.3f}, 0.95f, kPriceInk);
    price.setText("…");
    price.setBold(true);
    shopButton.textPrice = &price;
    // The template hangs on the screen, not on the grid, so it takes up no cell, and being
    // inactive it is not shown as an entry itself.
    b.setActive(false);
}

// Where the parts of the store stand in one layout.
struct ShopLayout {
    Vec3 coins, title, badge, grid, back;
    Vec2 gridSize;
    int columns;
};

// Upright: two columns under the title, the back button below them. On its side: three
// columns, the back button in the top corner opposite the coins.
constexpr ShopLayout kPortrait{
    {6.2f, 18.3f, 0}, {0, 15.2f, 0}, {0, 12.6f, 0}, {0, -2.0f, 0}, {0, -16.2f, 0}, {21, 27}, 2};
// The back button, 9 wide at x = -15, ends at -10.5, just where the title's 21-wide box begins;
// widening either makes them overlap.
constexpr ShopLayout kLandscape{
    {16.2f, 9.6f, 0}, {0, 9.4f, 0}, {0, 7.0f, 0}, {0, -2.6f, 0}, {-15.0f, 9.5f, 0}, {33, 17}, 3};

// Only moves and resizes, so it can run any number of times. A part that is not found is skipped,
// and without "CanvasShop" under the root nothing happens.
void layShop(Node& root, engine::Layout layout, Vec2 world) {
    Node* screen = root.find("CanvasShop");
    if (!screen) return;
    const ShopLayout& d = layout == engine::Layout::Landscape ? kLandscape : kPortrait;
    screen->setSize(world);
    if (Node* felt = screen->find("Background")) felt->setSize(world);
    auto put = [screen](const char* name, Vec3 at) {
        if (Node* n = screen->find(name)) n->setLocalPosition(at);
    };
    put("CoinsCounter", d.coins);
    put("TextTitle", d.title);
    put("ImageTestMode", d.badge);
    put("Grid", d.grid);
    put("ButtonBack", d.back);
    if (Node* grid = screen->find("Grid")) {
        grid->setSize(d.gridSize);
        if (auto* cells = grid->getComponent<engine::ui::GridLayoutGroup>()) {
            cells->columns = d.columns;
            // Called last, so the cells are arranged from the new grid size and column count
            // together.
            cells->layout();
        }
    }
}
}  // namespace

void relayShopScreen(engine::SceneTree& tree, Node& root) {
    layShop(root, tree.camera().layout(), tree.camera().worldSize());
}

void buildShopScreen(engine::SceneTree& tree, Node& root) {
    Node& screen = placed(root, "CanvasShop", {0, 0, 0}, engine::Camera::kWorldSize);
    placed(screen, "Background", {0, 0, 0}, engine::Camera::kWorldSize)
        .addComponent<Image>("table_felt")
        .setRaycastTarget(false);
    // The origin is a placeholder: the layout pass at the end moves the counter, as it does the
    // title, badge, grid and back button.
    coinCounter(screen, {0, 0, 0});
    Text& title = label(screen, "TextTitle", {0, 15.2f, 0}, {21, 2.4f}, 2.0f, kInk);
    title.setBold(true);
    title.node().addComponent<i18n::TextScript>("shop_title");
    Node& badge = placed(screen, "ImageTestMode", {0, 12.6f, 0}, {19, 1.8f});
    badge.addComponent<Image>("shop_test_badge").setRaycastTarget(false);
    label(badge, "TextTestMode", {0, 0, 0}, {18, 1.4f}, 0.85f, kInk)
        .node()
        .addComponent<i18n::TextScript>("shop_test_mode");

    Node& grid = placed(screen, "Grid", {0, -2.0f, 0}, {21, 27});
    auto& cells = grid.addComponent<engine::ui::GridLayoutGroup>();
    cells.cellSize = kEntry;
    cells.spacing = {0.7f, 0.5f};
    cells.columns = 2;
    // Has to come before the lookup of "ButtonPref" below, which gives the shop its template.
    entryTemplate(screen);
    // No banner over the store, but its video network starts here too.
    screen.addComponent<economy::AdmobSmall>().loadFirst = false;
    screen.addComponent<economy::RewardVideo>();
    auto& shop = screen.addComponent<economy::Shop>();
    shop.grid = &grid;
    shop.buttonPref = screen.find("ButtonPref");

    Node& back = placed(screen, "ButtonBack", {0, -16.2f, 0}, {9, 2.6f});
    back.addComponent<Image>("button_back");
    auto& backButton = screen.addComponent<shell::BackButton>();
    backButton.scene = "MainSceneZorarured";
    backButton.ButtonBack = &back.addComponent<Button>();
    Text& backLabel = label(back, "Label", {0.7f, 0, 0}, {6.8f, 2.2f}, 1.15f, Color::rgb(0x3b2a00));
    backLabel.setBold(true);
    backLabel.node().addComponent<i18n::TextScript>("back");
    // Runs once every part exists, since the pass finds them by name and silently leaves out what
    // is not there yet.
    relayShopScreen(tree, root);
}

namespace {
// A pack is named by its coins in the player's language; the store's own title is English.
std::string packName(const engine::SceneTree& tree, const engine::Product& product) {
    const std::string& title = product.localizedTitle;
    // Counts the leading digits: 3 for "500 Coins", so "500" fills the {n} of the translated text.
    // A title of digits alone gives npos, and substr then takes all of it.
    const std::size_t digits = title.find_first_not_of("0123456789");
    // An empty title also gives npos, hence its own test; it falls back to the product id. A title
    // that does not start with a digit is shown as it is.
    if (digits == 0 || title.empty()) return title.empty() ? product.id : title;
    std::string text = i18n::Idioma::getText(tree.services().prefs(), "pack_coins");
    if (const auto at = text.find("{n}"); at != std::string::npos)
        text.replace(at, 3, title.substr(0, digits));
    return text;
}
}  // namespace

// The callback must hold a function: an empty one counts as already answered, and then neither
// button would close the dialog.
void showPurchaseConfirmation(engine::SceneTree& tree, const engine::Product& product,
                              std::function<void(bool)> buy) {
    Node& dialog =
        placed(tree.persistentRoot(), "PurchaseConfirmation", {0, 0, 0}, tree.camera().worldSize());
    // Answered once: by a button or the back key, whichever comes first.
    auto answer = std::make_shared<std::function<void(bool)>>(std::move(buy));
    // Both buttons and the back key hold copies of this closure. The callback is behind a shared
    // pointer so that emptying it through one copy empties it for all.
    auto close = [&tree, &dialog, answer](bool yes) {
        if (!*answer) return;
        // Taken out before anything else, so a second press finds it empty. It is called last,
        // from a local that does not depend on the dialog's nodes, so the caller may open another
        // dialog or change screens with this one already dismissed.
        auto told = std::exchange(*answer, nullptr);
        tree.input().releaseBackKey(&dialog);
        dialog.destroy();
        told(yes);
    };
    // The app's dialog palette: a dark shade, a white panel, green buttons.
    dialog.addComponent<Image>("dialog_shade").setTint(Color::rgb(0x000000, 0.6f));
    Node& panel = placed(dialog, "ImageBackground", {0, 0, 0}, {18, 15});
    panel.addComponent<Image>("dialog_panel").setTint(Color::white());
    Node& badge = placed(panel, "ImageTestMode", {0, 5.6f, 0}, {14, 1.8f});
    badge.addComponent<Image>("shop_test_badge").setRaycastTarget(false);
    label(badge, "TextTitle", {0, 0, 0}, {13, 1.4f}, 0.9f, kInk)
        .node()
        .addComponent<i18n::TextScript>("purchase_test_title");
    placed(panel, "ImageProduct", {-5.2f, 1.6f, 0}, {4.2f, 4.2f})
        .addComponent<Image>("shop_pack")
        .setRaycastTarget(false);
    Text& name = label(panel, "TextProduct", {2.0f, 2.4f, 0}, {9.5f, 1.6f}, 1.2f, kDarkInk);
    name.setText(packName(tree, product));
    name.setBold(true);
    label(panel, "TextPrice", {2.0f, 0.7f, 0}, {9.5f, 1.4f}, 1.05f, kPriceInk)
        .setText(economy::Shop::shownPrice(tree.services().prefs(), product.localizedPriceString));
    // Made without label(), whose setWrap(false) would hold this longer note to one line.
    Text& note =
        placed(panel, "TextNote", {0, -2.0f, 0}, {16, 2.2f}).addComponent<Text>("", 0.8f, kDarkInk);
    note.node().addComponent<i18n::TextScript>("purchase_test_note");
    auto button = [&](const char* nodeName, const char* tag, float x, bool yes) {
        Node& b = placed(panel, nodeName, {x, -5.0f, 0}, {6.4f, 2.5f});
        b.addComponent<Image>("dialog_button")
            .setTint(yes ? Color::rgb(0x2e7d32) : Color::rgb(0x6b6b6b));
        // Captures by value, because the listener outlives this function and its locals.
        b.addComponent<Button>().addListener([close, yes] { close(yes); });
        Text& t = label(b, "Text", {0, 0, 0}, {5.8f, 2.1f}, 0.9f, kInk);
        t.setBold(true);
        t.node().addComponent<i18n::TextScript>(tag);
    };
    // At 3.6 either side of the centre and 6.4 wide, the two buttons leave a gap of 0.8 between
    // them.
    button("ButtonCancel", "purchase_cancel", -3.6f, false);
    button("ButtonBuy", "purchase_buy", 3.6f, true);
    // The dialog's address identifies the holder of the back key; close releases it with the same
    // address before destroying the node.
    tree.input().takeBackKey(&dialog, [close] { close(false); });
}

}  // namespace design
