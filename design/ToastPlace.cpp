#include "design/ToastPlace.h"

#include <algorithm>
#include <cmath>

#include "engine/Camera.h"
#include "engine/InputHandlers.h"
#include "engine/Node.h"
#include "engine/SceneTree.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "shell/Appear.h"

namespace design {

using engine::Node;
using engine::Rect;
using engine::Vec2;

namespace {
constexpr float kMargin = 0.2f;
constexpr float kStep = 0.1f;
constexpr int kSettleFrames = 30;

bool underToast(const Node& n) {
    for (const Node* p = &n; p; p = p->parent())
        if (p->tag() == "Toast") return true;
    return false;
}

bool pressable(const Node& n) {
    // Switched on is enough: a screen built in this frame has shown nothing yet.
    auto* s = n.getComponent<engine::ui::Selectable>();
    return s && s->enabled() && !s->removed();
}

bool insidePressable(const Node& n) {
    for (const Node* p = n.parent(); p; p = p->parent())
        if (pressable(*p)) return true;
    return false;
}

bool readable(const Node& n) {
    auto* t = n.getComponent<engine::ui::Text>();
    return t && t->enabled() && !t->removed() && !t->text().empty() && t->color().a > 0.01f;
}

bool draggable(const Node& n) {
    for (const auto& c : n.components())
        if (dynamic_cast<const engine::DragHandler*>(c.get()) && c->enabled()) return true;
    return false;
}

struct Part {
    Node* node;
    Rect rect;
    bool slides;  // glides in from the side: it will stand anywhere across
    bool text;    // a text alone, which may step aside; what is pressed never does
};

// An open dialog: while it waits, only its own parts can be pressed or need reading.
bool isDialog(const Node& n) {
    return (n.name() == "Body" && n.parent() && n.parent()->parent() &&
            n.parent()->parent()->name() == "DialogsLibrary") ||
           n.name() == "PurchaseConfirmation";
}

const Node* dialogOf(const Node& n) {
    for (const Node* p = &n; p; p = p->parent())
        if (isDialog(*p)) return p;
    return nullptr;
}

// What a player presses or reads on the screen, the banner included; large backgrounds and
// what lies outside the window are not parts. A dialog's texts never step aside.
std::vector<Part> partsOf(const engine::SceneTree& tree) {
    const Vec2 world = tree.camera().worldSize();
    const Node* dialog = nullptr;
    tree.forEachInDrawOrder(
        [&](Node& n) {
            if (isDialog(n)) dialog = &n;
        },
        true);
    std::vector<Part> parts;
    tree.forEachInDrawOrder(
        [&](Node& n) {
            if (underToast(n)) return;
            if (dialog && n.name() != "AdBanner" && !n.isDescendantOf(*dialog) && &n != dialog)
                return;
            const bool banner = n.name() == "AdBanner";
            const bool press = pressable(n);
            const bool read = readable(n) && !insidePressable(n);
            if (!banner && !press && !read && !draggable(n)) return;
            const Rect r = n.worldRect();
            if (r.w <= 0 || r.h <= 0 || r.w * r.h > world.x * world.y / 2) return;
            if (r.x + r.w < -world.x / 2 || r.x > world.x / 2 || r.y + r.h < -world.y / 2 ||
                r.y > world.y / 2)
                return;
            parts.push_back({&n, r, n.getComponent<shell::Appear>() != nullptr,
                             !banner && !press && read && !dialogOf(n)});
        },
        true);
    return parts;
}

bool meets(const Part& p, Rect plate, float margin) {
    const bool across = p.slides || (p.rect.x < plate.x + plate.w && plate.x < p.rect.x + p.rect.w);
    return across && p.rect.y < plate.y + plate.h + margin &&
           plate.y < p.rect.y + p.rect.h + margin;
}

Rect plateAt(Vec2 size, float y) {
    return {-size.x / 2, y - size.y / 2, size.x, size.y};
}
}  // namespace

std::optional<float> clearToastY(const engine::SceneTree& tree, Vec2 plateSize, float preferredY) {
    const std::vector<Part> parts = partsOf(tree);
    const float half = tree.camera().worldSize().y / 2 - plateSize.y / 2 - kMargin;
    const auto freeAt = [&](float y, bool textsCount) {
        return std::abs(y) <= half && std::none_of(parts.begin(), parts.end(), [&](const Part& p) {
                   return (textsCount || !p.text) && meets(p, plateAt(plateSize, y), kMargin);
               });
    };
    // The nearest free height, searched outwards from the preferred one; failing that the
    // nearest where only texts lie, which step aside.
    for (bool textsCount : {true, false})
        for (float d = 0; d <= 2 * half; d += kStep) {
            if (freeAt(preferredY - d, textsCount)) return preferredY - d;
            if (freeAt(preferredY + d, textsCount)) return preferredY + d;
        }
    return std::nullopt;
}

// Each frame, for a screen still filling its texts in or sliding its parts home.
void ToastMakesRoom::frame() {
    // A screen settles within its first half second; after that the walk is not repeated.
    if (!plate || settled_) return;
    settled_ = ++frames_ > kSettleFrames;
    const Rect r = plate->worldRect();
    for (const Part& p : partsOf(*tree()))
        if (p.text && meets(p, r, 0)) {
            // The text's own switch, not its node's: screens switch nodes for their own ends.
            auto* text = p.node->getComponent<engine::ui::Text>();
            text->setEnabled(false);
            stepped_.emplace_back(text);
        }
}

void ToastMakesRoom::destroyed() {
    for (const auto& t : stepped_)
        if (engine::ui::Text* text = t.get(); text && !text->enabled()) text->setEnabled(true);
}

}  // namespace design
