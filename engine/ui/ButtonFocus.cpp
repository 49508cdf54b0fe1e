/*
 * Turns menu keys into focus moves and taps. Each recognised key rebuilds the list of reachable
 * elements from the live tree, so the focus is looked up afresh and one that is now hidden,
 * covered or disabled no longer counts. A press taps the focused element; a step picks a
 * neighbour, wrapping at the ends, and passes it to show, which moves the mark and the ring.
 */
#include "engine/ui/ButtonFocus.h"

#include <algorithm>
#include <vector>

#include "engine/Camera.h"
#include "engine/FocusMark.h"
#include "engine/Node.h"
#include "engine/SceneTree.h"
#include "engine/ui/Image.h"

namespace engine::ui {

namespace {

constexpr char kRingName[] = "FocusRing";

Vec2 centre(const Rect& r) {
    return {r.x + r.w / 2, r.y + r.h / 2};
}

// Climbs the parents from `n`, so a hit on a button's own label counts as the button; a null `n`
// gives false.
bool within(const Node* n, const Node& root) {
    for (; n; n = n->parent())
        if (n == &root) return true;
    return false;
}

}  // namespace

// Row by row from the top.
std::vector<Selectable*> ButtonFocus::reachable(SceneTree& tree) {
    std::vector<Selectable*> out;
    const Camera& cam = tree.camera();
    const Vec2 a = cam.screenToWorld({0, 0});
    const Vec2 b = cam.screenToWorld(
        {static_cast<float>(cam.screenWidth()), static_cast<float>(cam.screenHeight())});
    // The two screen corners may map to world corners in either order, so min and abs keep the
    // size positive.
    const Rect shown{std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x),
                     std::abs(b.y - a.y)};
    tree.forEachInDrawOrder(
        [&](Node& n) {
            for (auto& c : n.components()) {
                auto* s = dynamic_cast<Selectable*>(c.get());
                if (!s || !c->isLive() || !s->interactable() || !dynamic_cast<TapHandler*>(s))
                    continue;
                const Rect r = n.worldRect();
                if (r.w > 0.05f && r.h > 0.05f && shown.contains(centre(r)) &&
                    within(tree.hitTest(centre(r)), n))
                    out.push_back(s);
            }
        },
        true);
    std::stable_sort(out.begin(), out.end(), [](Selectable* a, Selectable* b) {
        const Rect ra = a->node().worldRect(), rb = b->node().worldRect();
        const float ya = centre(ra).y, yb = centre(rb).y;
        // Centres no further apart than half the smaller height share a row: with heights 2 and 1,
        // a gap of 0.4 sorts by x, a gap of 0.6 by y.
        if (std::abs(ya - yb) > std::min(ra.h, rb.h) / 2) return ya > yb;  // world y grows up
        return centre(ra).x < centre(rb).x;
    });
    return out;
}

void ButtonFocus::show(SceneTree& tree, Selectable* next) {
    for (Node* n : FocusMark::marked(tree))
        if (!next || n != &next->node()) FocusMark::unmark(*n);
    if (Selectable* old = focused_.get())
        for (Node* child : old->node().children())
            if (child->name() == kRingName) child->destroy();
    focused_ = next;
    if (!next) return;
    FocusMark::mark(next->node());
    Node& ring = next->node().createChild(kRingName);
    auto& image = ring.addComponent<Image>("focus_ring");
    // The ring reaches past the element's edges, where it would otherwise take hits meant for
    // neighbours.
    image.setRaycastTarget(false);
    const Vec2 size = next->node().size();
    const float margin = std::min(size.x, size.y) * 0.12f;
    ring.setSize({size.x + 2 * margin, size.y + 2 * margin});
    if (focusChanged) focusChanged(*next);
}

bool ButtonFocus::onKey(SceneTree& tree, const KeyPress& key) {
    const bool forward = key.is(Key::Tab) || key.is(Key::Right) || key.is(Key::Down);
    const bool back = key.is(Key::Tab, false, true) || key.is(Key::Left) || key.is(Key::Up);
    const bool press = key.is(Key::Enter) || key.is(Key::Space);
    if (!forward && !back && !press) return false;
    const auto all = reachable(tree);
    Selectable* now = focused_.get();
    const auto at = std::find(all.begin(), all.end(), now);
    if (press) {
        if (at == all.end()) return false;
        // The cast holds because reachable lists only elements that are TapHandlers.
        dynamic_cast<TapHandler*>(now)->onTap({});
        return true;
    }
    if (all.empty()) {
        show(tree, nullptr);
        return false;
    }
    const int n = static_cast<int>(all.size());
    int i = at == all.end() ? (forward ? 0 : n - 1)
                            : static_cast<int>(at - all.begin()) + (forward ? 1 : -1);
    // `i` runs from -1 to n, and adding n before the second modulo wraps both ends: with n = 3, -1
    // gives 2 and 3 gives 0.
    show(tree, all[static_cast<std::size_t>((i % n + n) % n)]);
    return true;
}

}  // namespace engine::ui
