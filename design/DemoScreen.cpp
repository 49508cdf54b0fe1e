/*
 * Fills a root node with a fixed scene for trying out drawing, text, dragging and pressing. Two
 * small helpers create a placed node with a picture or a text on it, and the builder then attaches
 * the interactive components. The drop target writes to a text elsewhere on the screen, while the
 * button keeps its own count.
 */
#include "design/DemoScreen.h"

#include <memory>
#include <string>

#include "app/DemoControls.h"
#include "design/Placement.h"
#include "engine/SceneTree.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace design {

using namespace engine;
using engine::ui::Button;
using engine::ui::Image;
using engine::ui::Text;

namespace {
Node& picture(Node& parent, const std::string& name, const std::string& pic, Vec3 at, Vec2 size,
              Color tint = Color::white()) {
    Node& n = placed(parent, name, at, size);
    n.addComponent<Image>(pic, tint);
    return n;
}

Text& text(Node& parent, const std::string& name, const std::string& s, Vec3 at, Vec2 size,
           float fontSize, Color color = Color::white()) {
    return placed(parent, name, at, size).addComponent<Text>(s, fontSize, color);
}
}  // namespace

void buildDemoScreen(SceneTree&, Node& root) {
    Node& bg = picture(root, "Background", "demo_felt", {0, 0, 0}, Camera::kWorldSize);
    bg.getComponent<Image>()->setRaycastTarget(false);

    text(root, "Title", "Card table", {0, 16, 0}, {20, 2.4f}, 2.0f).setBold(true);
    text(root, "Subtitle", "Català · Pусский · ไทย", {0, 13.6f, 0}, {20, 1.6f}, 1.1f,
         Color::rgb(0xe8f3ea));

    // The discs stand 4 units apart, centred on the screen: x is -6, -2, 2 and 6 for i from 0 to
    // 3.
    for (int i = 0; i < 4; ++i) {
        const Color tints[] = {Color::rgb(0xe4572e), Color::rgb(0x29335c), Color::rgb(0xf3a712),
                               Color::rgb(0x669bbc)};
        Node& disc =
            picture(root, "Disc", "demo_disc", {-6.0f + 4.0f * i, 9.5f, 0}, {2.6f, 2.6f}, tints[i]);
        disc.getComponent<Image>()->setRaycastTarget(false);
    }

    // Created before the tile, so that the tile is drawn over the target when it is dragged there.
    Node& target = picture(root, "DropTarget", "demo_target", {0, -3, 0}, {6.5f, 9});
    Text& drops = text(root, "Drops", "Drops: 0", {0, -9.5f, 0}, {14, 1.6f}, 1.2f);
    target.addComponent<app::DemoDropTarget>().counter = &drops;

    Node& tile = picture(root, "Tile", "demo_tile", {-6, 4, 0}, {4, 5.6f});
    tile.addComponent<app::DemoDraggable>();
    text(tile, "Label", "Drag me", {0, 0, 0}, {3.6f, 2}, 0.75f, Color::rgb(0x333333));

    Node& button = picture(root, "Button", "demo_button", {0, -14, 0}, {10, 2.8f});
    auto& b = button.addComponent<Button>();
    Text& label =
        text(button, "Label", "Taps: 0", {0, 0, 0}, {9, 2.4f}, 1.2f, Color::rgb(0x3b2a00));
    // The count lives in the listener itself, hence `mutable`, and starts afresh with each build.
    // It is raised before it is shown, so the first tap reads "Taps: 1".
    b.addListener(
        [&label, count = 0]() mutable { label.setText("Taps: " + std::to_string(++count)); });
}

}  // namespace design
