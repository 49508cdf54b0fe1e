#include "design/MenuParts.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "design/AdvertDesign.h"
#include "design/DealNumberDialog.h"
#include "design/Placement.h"
#include "dialogs/DialogDealNumber.h"
#include "engine/Node.h"
#include "engine/SceneTree.h"
#include "engine/device/Device.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "games/cards/DealNumber.h"
#include "games/cards/KeptGames.h"
#include "games/cards/WinnableDeals.h"
#include "i18n/FollowsLanguage.h"
#include "i18n/TextScript.h"
#include "shell/Appear.h"
#include "shell/ButtonPressEventTrigger.h"
#include "shell/DealText.h"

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
constexpr Color kSoftInk = Color::rgb(0x5d6b55);
constexpr Vec2 kModeButton{20.0f, 3.8f};
constexpr Vec2 kLowButton{9.8f, 2.6f};

// Where the shared parts lie in one layout.
struct MenuDesign {
    Vec3 coins, shop, fan, title, game, gameService;
    bool showFan;
    // The body: rows of `bodyPerRow`, `bodyStep` apart from bodyY, columns `bodySlot` apart.
    int bodyPerRow;
    float bodyY, bodyStep, bodySlot;
    // The lower buttons: rows of `lowPerRow`, `lowStep` apart from lowY, `lowSlot` apart.
    int lowPerRow;
    float lowY, lowStep, lowSlot;
    // Buttons are drawn at this scale, the body's at its own.
    float scale;
    float bodyScale;
};

// Upright: the header, the game service, the body one per row, the lower buttons two by two,
// the banner's room at the foot.
constexpr MenuDesign kPortrait{
    .coins = {6.2f, 18.3f, 0},
    .shop = {9.95f, 18.3f, 0},
    .fan = {0, 15.2f, 0},
    .title = {0, 12.0f, 0},
    .game = {0, 10.1f, 0},
    .gameService = {0, 7.95f, 0},
    .showFan = true,
    .bodyPerRow = 1,
    .bodyY = 4.2f,
    .bodyStep = 4.2f,
    .bodySlot = 0,
    .lowPerRow = 2,
    .lowY = -12.2f,
    .lowStep = 3.0f,
    .lowSlot = 10.2f,
    .scale = 1.0f,
    .bodyScale = 1.0f,
};

// Wide: the title and the game service across the top, the body two by two, one row of lower
// buttons, the banner's room at the foot. The fan of cards has no room here.
constexpr MenuDesign kLandscape{
    .coins = {14.7f, 10.0f, 0},
    .shop = {18.45f, 10.0f, 0},
    .fan = {0, 0, 0},
    .title = {0, 8.4f, 0},
    .game = {0, 6.6f, 0},
    .gameService = {0, 4.5f, 0},
    .showFan = false,
    .bodyPerRow = 2,
    .bodyY = 1.3f,
    .bodyStep = 4.0f,
    .bodySlot = 19.5f,
    .lowPerRow = 4,
    .lowY = -6.3f,
    .lowStep = 3.0f,
    .lowSlot = 9.8f,
    .scale = 0.95f,
    .bodyScale = 0.95f,
};

// Upright with more lower buttons than two rows hold: the body a little smaller and closer,
// the lower rows closer; the header keeps its room, where toasts stand.
constexpr MenuDesign kPortraitCompact{
    .coins = kPortrait.coins,
    .shop = kPortrait.shop,
    .fan = kPortrait.fan,
    .title = kPortrait.title,
    .game = kPortrait.game,
    .gameService = kPortrait.gameService,
    .showFan = true,
    .bodyPerRow = 1,
    .bodyY = 4.4f,
    .bodyStep = 3.45f,
    .bodySlot = 0,
    .lowPerRow = 2,
    .lowY = kPortrait.lowY,
    .lowStep = 2.85f,
    .lowSlot = kPortrait.lowSlot,
    .scale = 1.0f,
    .bodyScale = 0.85f,
};

// Still more: the fan gives its room and the header closes up too.
constexpr MenuDesign kPortraitTight = [] {
    MenuDesign d = kPortraitCompact;
    d.title = {0, 16.0f, 0};
    d.game = {0, 14.1f, 0};
    d.gameService = {0, 11.95f, 0};
    d.showFan = false;
    d.bodyY = 8.2f;
    return d;
}();

// Nothing to press may reach the banner at the foot: its height and a little more.
constexpr float kBannerTop = kBannerHeight + 0.25f;
constexpr float kBelowBody = 0.3f;

const MenuDesign& designFor(engine::Layout layout) {
    return layout == engine::Layout::Landscape ? kLandscape : kPortrait;
}

std::vector<Node*> shownParts(Node& menu, const std::vector<std::string>& names) {
    std::vector<Node*> parts;
    // A part switched off (Continue with no game kept) leaves no gap.
    for (const std::string& name : names)
        if (Node* n = menu.find(name); n && n->activeSelf()) parts.push_back(n);
    return parts;
}

int rowCount(std::size_t parts, int perRow) {
    const auto per = static_cast<std::size_t>(perRow);
    return static_cast<int>((parts + per - 1) / per);
}

// Where the body's last row ends.
float bodyBottom(const std::vector<Node*>& body, const MenuDesign& d) {
    if (body.empty()) return d.bodyY;
    const int rows = rowCount(body.size(), d.bodyPerRow);
    return d.bodyY - d.bodyStep * static_cast<float>(rows - 1) -
           body.back()->size().y * d.bodyScale / 2;
}

// The first lower row's height: as designed, or raised so the last row stays clear of the
// banner; nullopt when that would reach the body.
std::optional<float> lowerTop(const MenuDesign& d, int rows, float buttonHeight, float body,
                              Vec2 world) {
    const float floor = -world.y / 2 + kBannerTop;
    const float half = buttonHeight * d.scale / 2;
    const float y =
        std::max(d.lowY, floor + d.lowStep * static_cast<float>(std::max(0, rows - 1)) + half);
    if (y + half > body - kBelowBody) return std::nullopt;
    return y;
}

// Puts a part in its place; a part that slides in slides to the new place.
void put(Node& n, Vec3 at) {
    n.setLocalPosition(at);
    if (auto* appear = n.getComponent<shell::Appear>()) appear->startPos = at;
}

void put(Node& menu, const char* name, Vec3 at) {
    if (Node* n = menu.find(name)) put(*n, at);
}

// Rows of `perRow` parts, each row centred, `slot` apart across and `step` apart down from y.
// A row that would reach the banner's band (below `floor`) takes only the slots beside it; the
// parts no row holds above the window's `bottom` go to the `spare` places.
void rows(const std::vector<Node*>& parts, int perRow, float y, float step, float slot, float scale,
          float floor = -1e9f, float bottom = -1e9f, const std::vector<Vec3>& spare = {}) {
    const auto per = static_cast<std::size_t>(perRow);
    std::size_t i = 0;
    const auto place = [&](Vec3 at) {
        put(*parts[i], at);
        parts[i]->setLocalScale({scale, scale, 1});
        ++i;
    };
    for (std::size_t row = 0; i < parts.size(); ++row) {
        const float rowY = y - step * static_cast<float>(row);
        const float half = parts[i]->size().y * scale / 2;
        if (rowY - half < bottom) break;
        std::vector<float> xs;
        const float first = -slot * (static_cast<float>(per) - 1) / 2;
        if (rowY - half < floor) {
            for (std::size_t k = 0; k < per; ++k) {
                const float x = first + slot * static_cast<float>(k);
                if (std::abs(x) - parts[i]->size().x * scale / 2 > kBannerWidth / 2)
                    xs.push_back(x);
            }
            if (xs.empty()) break;
        } else {
            const std::size_t inRow = std::min(per, parts.size() - i);
            for (std::size_t k = 0; k < inRow; ++k)
                xs.push_back(-slot * (static_cast<float>(inRow) - 1) / 2 +
                             slot * static_cast<float>(k));
        }
        for (std::size_t k = 0; k < xs.size() && i < parts.size(); ++k) place({xs[k], rowY, 0});
    }
    for (const Vec3& at : spare)
        if (i < parts.size()) place(at);
}
}  // namespace

Text& menuLabel(Node& parent, const std::string& name, Vec3 at, Vec2 size, float fontSize,
                Color color) {
    auto& t = placed(parent, name, at, size).addComponent<Text>("", fontSize, color);
    t.setWrap(false);
    return t;
}

void menuHeader(engine::SceneTree& tree, Node& menu, const char* gameTag) {
    placed(menu, "Background", {0, 0, 0}, engine::Camera::kWorldSize)
        .addComponent<Image>("table_felt")
        .setRaycastTarget(false);
    placed(menu, "ImageFan", {0, 0, 0}, {9.0f, 4.2f})
        .addComponent<Image>("menu_fan")
        .setRaycastTarget(false);
    Text& title = menuLabel(menu, "TextTitle", {0, 0, 0}, {21, 2.4f}, 2.1f, kInk);
    title.setText(tree.services().device().productName());
    title.setBold(true);
    menuLabel(menu, "TextGame", {0, 0, 0}, {21, 1.6f}, 1.3f, Color::rgb(0xffd54a))
        .node()
        .addComponent<i18n::TextScript>(gameTag);
}

Text& menuModeButton(Node& menu, int index, const std::string& picture, const char* captionTag,
                     std::function<void()> onClick) {
    Node& b = placed(menu, "ButtonMode" + std::to_string(index), {0, 0, 0}, kModeButton);
    b.addComponent<Image>("menu_button");
    b.addComponent<Button>().addListener(std::move(onClick));
    placed(b, "ImageMode", {-7.9f, 0.1f, 0}, {3.0f, 3.0f})
        .addComponent<Image>(picture)
        .setRaycastTarget(false);
    Text& caption = menuLabel(b, "TextMode", {1.6f, 0.75f, 0}, {15.5f, 1.5f}, 1.05f, kDarkInk);
    caption.setBold(true);
    caption.setAlign(engine::TextAlign::Left);
    caption.node().addComponent<i18n::TextScript>(captionTag);
    Text& record = menuLabel(b, "TextRecord", {1.6f, -0.85f, 0}, {15.5f, 1.2f}, 0.8f, kSoftInk);
    record.setAlign(engine::TextAlign::Left);
    // One after another down the screen, from alternate sides.
    auto& appear = b.addComponent<shell::Appear>();
    appear.distance = {index % 2 == 0 ? -24.0f : 24.0f, 0, 0};
    appear.delay = 0.06f * static_cast<float>(index);
    appear.smoothTime = 0.18f;
    return record;
}

Button& menuPlainButton(Node& menu, const std::string& name, const char* tag,
                        const std::string& icon) {
    Node& b = placed(menu, name, {0, 0, 0}, kLowButton);
    b.addComponent<Image>("menu_button_dark");
    auto& button = b.addComponent<Button>();
    const float iconSide = kLowButton.y * 0.6f;
    float textX = 0;
    if (!icon.empty()) {
        placed(b, "Icon", {-kLowButton.x / 2 + iconSide, 0.1f, 0}, {iconSide, iconSide})
            .addComponent<Image>(icon)
            .setRaycastTarget(false);
        textX = iconSide * 0.6f;
    }
    // A long name takes two lines rather than shrink out of reading.
    Text& label = menuLabel(b, "Label", {textX, 0.1f, 0},
                            {kLowButton.x - 2 * iconSide, kLowButton.y * 0.7f}, 1.05f, kInk);
    label.setWrap(true);
    label.node().addComponent<i18n::TextScript>(tag);
    return button;
}

namespace {
// The kept game's number under "Continue", in the language in use.
class KeptDealText : public engine::ComponentOf<KeptDealText, i18n::FollowsLanguage> {
  public:
    std::uint32_t number = 0;
    void languageChanged() override { show(); }

  protected:
    void shown() override { show(); }

  private:
    void show() {
        if (auto* text = node().getComponent<Text>())
            text->setText(shell::dealText(tree()->services().prefs(), number));
    }
};
}  // namespace

void menuContinueButton(engine::SceneTree& tree, Node& menu, const std::string& game,
                        std::function<void(int mode)> open) {
    auto& button = menuPlainButton(menu, "ButtonContinue", "continue");
    Node& node = button.node();
    node.setActive(cards::KeptGames::of(tree).has(game));
    // A game dealt by number shows it: the caption above, the number below.
    if (const auto deal = cards::currentDeal(tree.services().prefs(), game); deal.number != 0) {
        Node& label = *node.find("Label");
        label.setLocalPosition({0, 0.45f, 0});
        label.setSize({label.size().x, 1.3f});
        Text& text = menuLabel(node, "TextDeal", {0, -0.65f, 0}, {label.size().x, 0.9f}, 0.7f,
                               Color::rgb(0xcfe6d6));
        text.node().addComponent<KeptDealText>().number = deal.number;
    }
    button.addListener([&tree, &node, game, open = std::move(open)] {
        auto& kept = cards::KeptGames::of(tree);
        const auto found = kept.read(game);
        if (!found) {
            node.setActive(false);  // refused as damaged: the line is written, nothing opens
            return;
        }
        kept.requestResume(game);
        open(found->mode);
    });
}

void menuStatisticsButton(engine::SceneTree& tree, Node& menu, const std::string& screen) {
    menuPlainButton(menu, "ButtonStatistics", "statistics").addListener([&tree, screen] {
        tree.loadScreen(screen);
    });
}

void menuDealNumberButton(Node& menu, std::function<int()> mode) {
    menuPlainButton(menu, "ButtonDealNumber", "deal_number").addListener([&menu, mode] {
        Node* screen = menu.parent();
        Node* body = screen ? screen->find("DialogsLibrary/DialogDealNumber/Body") : nullptr;
        if (auto* dialog = body ? body->getComponent<dialogs::DialogDealNumber>() : nullptr)
            dialog->open(mode ? mode() : 0);
    });
}

void menuWinnableToggle(engine::SceneTree& tree, Node& menu, const std::string& game,
                        bool provable) {
    Node& row = placed(menu, "ToggleWinnable", {0, 0, 0}, kLowButton);
    row.addComponent<Image>("menu_button_dark");
    auto& toggle = row.addComponent<engine::ui::Toggle>();
    const float side = kLowButton.y * 0.6f;
    const Vec3 box{-kLowButton.x / 2 + side, 0.1f, 0};
    placed(row, "Box", box, {side, side}).addComponent<Image>("toggle_off").setRaycastTarget(false);
    Node& check = placed(row, "Checkmark", box, {side, side});
    check.addComponent<Image>("toggle_on").setRaycastTarget(false);
    toggle.setCheckmark(&check);
    Text& label = menuLabel(row, "Label", {side * 0.6f, 0.1f, 0},
                            {kLowButton.x - 2 * side, kLowButton.y * 0.7f}, 1.05f, kInk);
    label.setWrap(true);
    engine::Prefs& prefs = tree.services().prefs();
    if (!provable) {
        // Nothing is proven, so nothing is offered: the honest state, greyed.
        toggle.setIsOnWithoutNotify(false);
        toggle.setInteractable(false);
        label.setColor(Color::rgb(0xb8c2b4));
        label.node().addComponent<i18n::TextScript>("winnable_unproven");
        return;
    }
    toggle.setIsOnWithoutNotify(cards::winnableOnly(prefs, game, true));
    label.node().addComponent<i18n::TextScript>("winnable_only");
    toggle.addListener([&prefs, game](bool on) { cards::setWinnableOnly(prefs, game, on); });
}

void menuShopButton(engine::SceneTree& tree, Node& menu) {
    Node& store = placed(menu, "ButtonShop", {0, 0, 0}, {1.8f, 1.8f});
    store.addComponent<Image>("store_plus");
    store.addComponent<Button>().setInteractable(tree.hasScreen("Shop"));
    store.addComponent<shell::ButtonPressEventTrigger>();
}

void layMenu(Node& root, const MenuParts& parts, engine::Layout layout, Vec2 world) {
    Node* found = root.find("CanvasMenu");
    if (!found) return;
    Node& menu = *found;
    const std::vector<Node*> body = shownParts(menu, parts.body);
    const std::vector<Node*> lower = shownParts(menu, parts.lower);
    const float lowHeight = lower.empty() ? 0 : lower.front()->size().y;
    MenuDesign d = designFor(layout);
    const float floor = -world.y / 2 + kBannerTop;
    const int lowRows = rowCount(lower.size(), d.lowPerRow);
    std::optional<float> top = lowerTop(d, lowRows, lowHeight, bodyBottom(body, d), world);
    for (const MenuDesign* closer : {&kPortraitCompact, &kPortraitTight})
        if (!top && layout == engine::Layout::Portrait) {
            d = *closer;
            top = lowerTop(d, lowRows, lowHeight, bodyBottom(body, d), world);
        }
    // Wide, the rows past the first go beside the banner.
    d.lowY = layout == engine::Layout::Landscape ? d.lowY : top.value_or(d.lowY);
    menu.setSize(world);
    if (Node* felt = menu.find("Background")) felt->setSize(world);
    put(menu, "CoinsCounter", d.coins);
    put(menu, "ButtonShop", d.shop);
    put(menu, "ImageFan", d.fan);
    if (Node* fan = menu.find("ImageFan")) fan->setActive(d.showFan);
    put(menu, "TextTitle", d.title);
    put(menu, "TextGame", d.game);
    put(menu, "PlaceGameService", d.gameService);
    // The drop-down menu hangs from the top-left corner, its button level with the coins
    // (its own units keep the sizes of a 1080-pixel-wide screen).
    constexpr float kDropdownAboveCoins = 7.325f;
    if (Node* dropdown = menu.find("Dropdown")) {
        put(*dropdown,
            {-world.x / 2 + engine::Camera::kWorldSize.x / 2, d.coins.y + kDropdownAboveCoins, 0});
        // Its close area covers the world exactly: a picture is painted at the size it shows,
        // and a larger cover would cost tens of megabytes for pixels nobody sees.
        if (Node* close = dropdown->find("CloseArea")) {
            const float unit = dropdown->localScale().x;
            const Vec3 at = dropdown->localPosition();
            close->setLocalPosition({-at.x / unit, -at.y / unit, 0});
            close->setSize({world.x / unit, world.y / unit});
        }
    }
    rows(body, d.bodyPerRow, d.bodyY, d.bodyStep, d.bodySlot, d.bodyScale);
    // Wide, what the foot cannot hold stands beside the game service's buttons.
    std::vector<Vec3> spare;
    if (layout == engine::Layout::Landscape)
        for (float side : {-1.0f, 1.0f})
            spare.push_back({side * d.lowSlot * 1.5f, d.gameService.y, 0});
    rows(lower, d.lowPerRow, d.lowY, d.lowStep, d.lowSlot, d.scale, floor, -world.y / 2, spare);
    layDealNumberDialog(root, layout);
    // The dialogs' shades cover the world; their panels halve themselves in a wide one.
    if (Node* dialogs = root.find("DialogsLibrary")) {
        dialogs->setSize(world);
        for (Node* dialog : dialogs->children()) {
            dialog->setSize(world);
            if (Node* body = dialog->find("Body")) body->setSize(world);
        }
    }
}

}  // namespace design
