#include "engine/Input.h"

#include <algorithm>

#include "engine/Node.h"
#include "engine/SceneTree.h"
#include "engine/ui/ButtonFocus.h"

namespace engine {

namespace {
// The first live component of type H on `hit` or its ancestors: events bubble up.
template <class H>
Component* handlerFor(Node* hit) {
    for (Node* n = hit; n; n = n->parent())
        for (auto& c : n->components())
            if (c->isLive() && dynamic_cast<H*>(c.get())) return c.get();
    return nullptr;
}

// Every live H of the nearest node, from `hit` up, that has one: all of them hear the event,
// so a button and a trigger on the same node both see a press.
template <class H>
std::vector<Component*> handlersFor(Node* hit) {
    std::vector<Component*> found;
    for (Node* n = hit; n && found.empty(); n = n->parent())
        for (auto& c : n->components())
            if (c->isLive() && dynamic_cast<H*>(c.get())) found.push_back(c.get());
    return found;
}

template <class H>
H* live(Component* c) {
    return c && c->isLive() ? dynamic_cast<H*>(c) : nullptr;
}

// Area shared by two rectangles; zero when they only touch or lie apart.
float overlapArea(Rect a, Rect b) {
    const float w = std::min(a.x + a.w, b.x + b.w) - std::max(a.x, b.x);
    const float h = std::min(a.y + a.h, b.y + b.h) - std::max(a.y, b.y);
    return w > 0 && h > 0 ? w * h : 0;
}

// Where a release drops `dragged`: the topmost visible live drop target under the pointer, or
// else the one the dragged node overlaps most (the topmost on a tie), never inside `dragged`.
// A card lying visibly on its pile lands there even when the pointer is just off it.
Component* dropTargetFor(const SceneTree& tree, Vec2 world, const Node& dragged) {
    const Rect carried = dragged.worldRect();
    Component* under = nullptr;
    Component* most = nullptr;
    float mostArea = 0;
    tree.forEachInDrawOrder(
        [&](Node& n) {
            if (&n == &dragged || n.isDescendantOf(dragged)) return;
            for (auto& c : n.components()) {
                if (!c->isLive() || !dynamic_cast<DropHandler*>(c.get())) continue;
                const Rect r = n.worldRect();
                if (r.contains(world)) under = c.get();
                const float area = overlapArea(r, carried);
                if (area > 0 && area >= mostArea) {
                    mostArea = area;
                    most = c.get();
                }
            }
        },
        true);
    return under ? under : most;
}
}  // namespace

PointerEvent Input::event(SceneTree& tree, Vec2 screen) const {
    PointerEvent e;
    e.screenPosition = screen;
    e.position = tree.camera().screenToWorld(screen);
    e.pressPosition = pressWorld_;
    e.dragged = dragging_ && dragTarget_ ? &dragTarget_->node() : nullptr;
    return e;
}

Input::Input() : buttonFocus_(std::make_unique<ui::ButtonFocus>()) {}
Input::~Input() = default;
Input::Input(Input&&) noexcept = default;
Input& Input::operator=(Input&&) noexcept = default;

void Input::process(SceneTree& tree) {
    backDown_ = false;
    std::vector<Event> events;
    events.swap(queue_);
    for (const Event& ev : events) {
        switch (ev.kind) {
            case Kind::Down:
                down(tree, ev.screen);
                break;
            case Kind::Move:
                move(tree, ev.screen);
                break;
            case Kind::Up:
                up(tree, ev.screen);
                break;
            case Kind::Back:
                if (backKeyTaker) {
                    const auto take = backKeyTaker;  // it may clear itself
                    take();
                } else if (!deliverKey(tree, KeyPress{Key::Escape})) {
                    // Nothing held that Escape lets go of (a card picked up by keys): back.
                    backDown_ = true;
                }
                break;
            case Kind::Leave:
                if (!held_) hover(tree, nullptr, event(tree, ev.screen));
                break;
            case Kind::Key:
                // Over a dialog holding the back key, only the dialog hears the keys.
                if (backKeyTaker) {
                    const auto keys = keyTaker;  // it may close the dialog
                    if (!keys || !keys(ev.key)) buttonFocus_->onKey(tree, ev.key);
                } else if (!deliverKey(tree, ev.key)) {
                    buttonFocus_->onKey(tree, ev.key);
                }
                break;
        }
    }
}

bool Input::deliverKey(SceneTree& tree, const KeyPress& key) {
    std::vector<Component*> handlers;
    tree.forEachInDrawOrder(
        [&](Node& n) {
            for (auto& c : n.components())
                if (c->isLive() && dynamic_cast<KeyHandler*>(c.get())) handlers.push_back(c.get());
        },
        false);
    // Topmost first; a handler may remove others while it answers.
    for (auto it = handlers.rbegin(); it != handlers.rend(); ++it)
        if (auto* h = live<KeyHandler>(*it); h && h->onKey(key)) return true;
    return false;
}

void Input::down(SceneTree& tree, Vec2 screen) {
    if (held_) up(tree, screen);  // a lost release: finish the old gesture first
    held_ = true;
    dragging_ = false;
    pressScreen_ = screen;
    pressWorld_ = tree.camera().screenToWorld(screen);
    Node* hit = tree.hitTest(pressWorld_);
    tapTarget_ = handlerFor<TapHandler>(hit);
    dragTarget_ = handlerFor<DragHandler>(hit);
    pressTargets_ = handlersFor<PressHandler>(hit);
    const PointerEvent e = event(tree, screen);
    hover(tree, hit, e);
    for (Component* c : std::vector<Component*>(pressTargets_))
        if (auto* p = live<PressHandler>(c)) p->onPointerDown(e);
}

void Input::move(SceneTree& tree, Vec2 screen) {
    if (!held_) {
        hover(tree, tree.hitTest(tree.camera().screenToWorld(screen)), event(tree, screen));
        return;
    }
    if (!dragging_) {
        const Vec2 d = screen - pressScreen_;
        if (d.x * d.x + d.y * d.y <= kDragThreshold * kDragThreshold) return;
        tapTarget_ = nullptr;  // past the threshold: no longer a tap
        if (!live<DragHandler>(dragTarget_)) return;
        dragging_ = true;
        PointerEvent begin = event(tree, screen);
        live<DragHandler>(dragTarget_)->onBeginDrag(begin);
    }
    if (auto* d = live<DragHandler>(dragTarget_)) d->onDrag(event(tree, screen));
}

void Input::up(SceneTree& tree, Vec2 screen) {
    if (!held_) return;
    move(tree, screen);
    const PointerEvent e = event(tree, screen);
    held_ = false;
    for (Component* c : std::vector<Component*>(pressTargets_))
        if (auto* p = live<PressHandler>(c)) p->onPointerUp(e);
    if (dragging_) {
        // A drag whose handler went away meanwhile was cancelled: there is nothing to drop.
        if (dragTarget_) {
            if (auto* drop =
                    live<DropHandler>(dropTargetFor(tree, e.position, dragTarget_->node())))
                drop->onDrop(e);
            if (auto* d = live<DragHandler>(dragTarget_)) d->onEndDrag(e);
        }
    } else if (auto* t = live<TapHandler>(tapTarget_)) {
        // A tap counts only where it was released over the same handler it went down on.
        if (handlerFor<TapHandler>(tree.hitTest(e.position)) == tapTarget_) t->onTap(e);
    }
    dragging_ = false;
    tapTarget_ = dragTarget_ = nullptr;
    pressTargets_.clear();
}

void Input::hover(SceneTree&, Node* hit, const PointerEvent& e) {
    Component* now = handlerFor<HoverHandler>(hit);
    if (now == hoverTarget_) return;
    if (auto* h = live<HoverHandler>(hoverTarget_)) h->onPointerExit(e);
    hoverTarget_ = now;
    if (auto* h = live<HoverHandler>(hoverTarget_)) h->onPointerEnter(e);
}

void Input::forget(const Component* c) {
    for (Component** slot : {&tapTarget_, &dragTarget_, &hoverTarget_})
        if (*slot == c) *slot = nullptr;
    std::replace(pressTargets_.begin(), pressTargets_.end(), const_cast<Component*>(c),
                 static_cast<Component*>(nullptr));
}

}  // namespace engine
