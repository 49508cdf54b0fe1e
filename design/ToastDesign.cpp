#include "design/ToastDesign.h"

#include "design/AdvertDesign.h"
#include "design/Placement.h"
#include "design/ToastPlace.h"
#include "economy/CoinsEffect.h"
#include "engine/Camera.h"
#include "engine/SceneTree.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace design {

using engine::Color;
using engine::Node;
using engine::Vec2;
using engine::ui::Image;
using engine::ui::Text;

namespace {
constexpr Color kInk = Color::rgb(0xfdfbf5);
constexpr Color kGold = Color::rgb(0xffd54a);

// The whole screen, marked so that toasts can be found and never stack; it lets taps through.
void toastCanvas(const engine::SceneTree& tree, Node& top) {
    top.setTag("Toast");
    top.setSize(tree.camera().worldSize());
}

// Where a plate `height` tall lies: at `portraitY` upright; just above the banner at the foot of
// a wide window, whose world is too short for the upright place.
float plateY(const engine::SceneTree& tree, float portraitY, float height) {
    if (!tree.camera().landscape()) return portraitY;
    return -tree.camera().worldSize().y / 2 + kBannerHeight + 0.4f + height / 2;
}

Text& message(Node& plate, Vec2 at, Vec2 size) {
    Node& label = placed(plate, "TextToast", {at.x, at.y, 0}, size);
    auto& text = label.addComponent<Text>("", 1.05f, kInk);
    text.setWrap(true);
    return text;
}

void buildToast(engine::SceneTree& tree, Node& top) {
    toastCanvas(tree, top);
    constexpr Vec2 kSize{19.5f, 3.8f};
    const float preferred = plateY(tree, -10.5f, kSize.y);
    const float y = clearToastY(tree, kSize, preferred).value_or(preferred);
    Node& plate = placed(top, "Toast", {0, y, 0}, kSize);
    plate.addComponent<Image>("toast_panel").setRaycastTarget(false);
    message(plate, {0, 0}, {17.8f, 3.2f});
    top.addComponent<ToastMakesRoom>().plate = &plate;
}

void buildDailyCoinsToast(engine::SceneTree& tree, Node& top) {
    toastCanvas(tree, top);
    // The gift comes with the first start of a day, often with the notification dialog: it lies
    // below that dialog's panel upright and above it on a wide window, clear of its buttons and
    // of the banner. Where a screen leaves no room that tall, the plate lies lower in one row.
    const engine::Vec2 world = tree.camera().worldSize();
    constexpr Vec2 kTall{19.5f, 5.4f};
    constexpr Vec2 kFlat{19.5f, 3.4f};
    const auto at = [&](Vec2 size) {
        return tree.camera().landscape() ? world.y / 2 - 0.15f - size.y / 2
                                         : -world.y / 2 + kBannerHeight + 0.3f + size.y / 2;
    };
    const std::optional<float> tall = clearToastY(tree, kTall, at(kTall));
    const bool flat = !tall;
    const Vec2 size = flat ? kFlat : kTall;
    const float y = tall ? *tall : clearToastY(tree, kFlat, at(kFlat)).value_or(at(kFlat));
    Node& plate = placed(top, "Toast", {0, y, 0}, size);
    top.addComponent<ToastMakesRoom>().plate = &plate;
    plate.addComponent<Image>("toast_panel").setRaycastTarget(false);
    // Upright: the message above the bag and its counter; flat: the message beside them.
    const engine::Vec3 bagAt = flat ? engine::Vec3{3.8f, 0, 0} : engine::Vec3{-2.2f, -1.2f, 0};
    if (flat)
        message(plate, {-3.6f, 0}, {11.6f, 2.8f});
    else
        message(plate, {0, 1.3f}, {17.8f, 2.2f});
    Node& bag = placed(plate, "PaquetCoin", bagAt, {2.6f, 2.6f});
    bag.addComponent<Image>("coin_bag").setRaycastTarget(false);
    Node& down = placed(plate, "TextCoinDown", {bagAt.x + 3.8f, bagAt.y, 0}, {4.0f, 2.0f});
    auto& label = down.addComponent<Text>("", 1.6f, kGold);
    label.setBold(true);
    // Last, so the coins leaving it are drawn over the plate.
    Node& source = placed(plate, "CoinsNewCoins", {bagAt.x, bagAt.y + 0.3f, 0}, {1.2f, 1.2f});
    auto& effect = top.addComponent<economy::CoinsEffect>();
    effect.coinsNewCoins = &source;
    effect.paquetCoin = &bag;
    effect.textCoinDown = &label;
}
}  // namespace

void registerToastTemplates(engine::SceneTree& tree) {
    tree.registerTemplate("CanvasToast", buildToast);
    tree.registerTemplate("CanvasToastDailyCoins", buildDailyCoinsToast);
}

}  // namespace design
