/*
 * Gives a dialog its shared behaviour: colours from a palette, a panel scaled to the orientation,
 * and an answer to the back key while it is shown. created looks up the panel and the palette
 * first, since the scaling and colouring after it work through those pointers. From then on shown
 * and hidden take and release the key, and frame rescales the panel as the device turns. A missing
 * panel or palette is allowed, and the steps that need it are left out.
 */
#include "dialogs/DialogDefault.h"

#include <functional>
#include <string>

#include "app/ColorUtil.h"
#include "dialogs/DialogDefaultColors.h"
#include "engine/Node.h"
#include "engine/SceneTree.h"
#include "engine/device/Device.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace dialogs {

using engine::Orientation;

namespace {
bool landscape(Orientation o) {
    return o == Orientation::LandscapeLeft || o == Orientation::LandscapeRight;
}
// Names its two values instead of negating landscape, so an orientation outside all four counts as
// neither and frame leaves the scale alone.
bool upright(Orientation o) {
    return o == Orientation::Portrait || o == Orientation::PortraitUpsideDown;
}

// Calls f on every node below `from` (itself included) that is active, stopping at inactive
// ones: the dialog's elements that show when it is shown.
void forEachActive(engine::Node& from, const std::function<void(engine::Node&)>& f) {
    if (!from.activeSelf()) return;
    f(from);
    for (engine::Node* child : from.children()) forEachActive(*child, f);
}

bool startsWith(const std::string& s, std::string_view prefix) {
    // A string shorter than the prefix compares unequal: "Gri" does not start with "Grid".
    return s.compare(0, prefix.size(), prefix) == 0;
}
}  // namespace

void DialogDefault::remapReferences(const engine::NodeMap& map) {
    dialogsColors = map.component(dialogsColors);
    imageBackground = map(imageBackground);
}

void DialogDefault::created() {
    imageBackground = node().find("ImageBackground");
    if (isDefaultColours) {
        const engine::Node* grandparent = node().parent() ? node().parent()->parent() : nullptr;
        dialogsColors = grandparent ? grandparent->getComponent<DialogDefaultColors>() : nullptr;
        // Added before applyPalette runs, which tints the Image it finds on this node.
        if (!node().getComponent<engine::ui::Image>())
            node().addComponent<engine::ui::Image>("dialog_shade");
    }
    const auto& device = tree()->services().device();
    scalePanel(landscape(device.screenOrientation()) ? 0.5f : 1.0f);
    if (isDefaultColours && dialogsColors) applyPalette();
    if (!isAutoScale) wantFrameSteps(false);
}

void DialogDefault::shown() {
    // An advertisement over everything keeps the key it holds.
    engine::Input& input = tree()->input();
    if (!input.backKeyTaker)
        input.takeBackKey(
            this, [this] { backKey(); }, keys);
}

void DialogDefault::hidden() {
    tree()->input().releaseBackKey(this);
}

// Tries ButtonClose before ButtonOK, each first under ImageBackground and then from the node
// itself. A button that is absent, inactive or not interactable is passed over, and when neither
// can be clicked the key does nothing.
void DialogDefault::backKey() {
    for (const char* name : {"ButtonClose", "ButtonOK"}) {
        engine::Node* n = node().find(std::string("ImageBackground/") + name);
        if (!n) n = node().find(name);
        auto* b = n ? n->getComponent<engine::ui::Button>() : nullptr;
        if (b && n->activeInHierarchy() && b->interactable()) return b->click();
    }
}

void DialogDefault::frame() {
    // Catches isAutoScale being switched off after created has run; the scale last set then stays.
    if (!isAutoScale) return wantFrameSteps(false);
    const auto& device = tree()->services().device();
    // Held LandscapeLeft with the screen still Portrait, the panel goes to 0.5 at once. When both
    // agree, neither branch runs and the scale stands.
    const Orientation held = device.deviceOrientation();
    const Orientation shown = device.screenOrientation();
    // The panel follows the device as soon as it turns, before the screen turns with it.
    if (landscape(held) && !landscape(shown))
        scalePanel(0.5f);
    else if (upright(held) && !upright(shown))
        scalePanel(1.0f);
}

void DialogDefault::scalePanel(float s) {
    // The setting is applied here, so callers ask for 0.5 without testing it and such a dialog
    // still gets 1.
    if (!isHalvedWhenWide) s = 1;
    if (imageBackground) imageBackground->setLocalScale({s, s, s});
}

// Needs dialogsColors to be set, which created tests before calling. The order of the two walks
// matters: the first paints the active texts, button labels among them, and the second gives the
// labels colorButtonsText. The other way round, the labels would end in colorTexts.
void DialogDefault::applyPalette() {
    const DialogDefaultColors& palette = *dialogsColors;
    forEachActive(node(), [&](engine::Node& n) {
        if (auto* text = n.getComponent<engine::ui::Text>(); text && text->enabled())
            text->setColor(palette.colorTexts);
    });
    forEachActive(node(), [&](engine::Node& n) {
        auto* button = n.getComponent<engine::ui::Button>();
        if (!button || !button->enabled()) return;
        // Buttons directly under a node named "Grid..." keep their own colours, though the first
        // walk has already recoloured their active texts.
        if (n.parent() && startsWith(n.parent()->name(), "Grid")) return;
        app::ColorUtil::setColorToButton(palette.colorButtons, *button);
        if (auto* label = n.getComponentInChildren<engine::ui::Text>())
            label->setColor(palette.colorButtonsText);
    });
    if (imageBackground)
        if (auto* panel = imageBackground->getComponent<engine::ui::Image>())
            panel->setTint(palette.colorBackground);
    if (auto* shade = node().getComponent<engine::ui::Image>())
        shade->setTint(palette.colorBackgroundTransparent);
}

}  // namespace dialogs
