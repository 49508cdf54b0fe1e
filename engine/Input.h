#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/InputHandlers.h"
#include "engine/Math.h"

namespace engine {

class Component;
class SceneTree;
namespace ui {
class ButtonFocus;
}

// One pointer (mouse or a single touch) and the back key. Backends queue raw events in screen
// pixels; the tree turns them into taps, drags and drops at the start of the next frame.
class Input {
  public:
    // A press that moves farther than this many screen pixels becomes a drag.
    static constexpr float kDragThreshold = 10.0f;

    void pointerDown(Vec2 screen) { queue_.push_back({Kind::Down, screen}); }
    void pointerMove(Vec2 screen) { queue_.push_back({Kind::Move, screen}); }
    void pointerUp(Vec2 screen) { queue_.push_back({Kind::Up, screen}); }
    void backKey() { queue_.push_back({Kind::Back, {}}); }
    // A key from the keyboard or a script. Plain Escape is the back key, unless a live
    // KeyHandler takes it first; the others go to the live KeyHandlers, unless something laid over
    // the screens has taken the back key (it has the keyboard then).
    void keyPress(const KeyPress& key) {
        if (key.is(Key::Escape))
            backKey();
        else
            queue_.push_back({Kind::Key, {}, key});
    }
    // The pointer is gone: a finger lifted off a touch screen, or the mouse out of the window.
    void pointerLeave() { queue_.push_back({Kind::Leave, {}}); }

    // True during the frame in which the back key went down.
    bool backKeyDown() const { return backDown_; }
    // While set, the back key goes here instead of to the screens: something laid over them
    // (a full-screen advertisement, an open dialog) answers it.
    std::function<void()> backKeyTaker;
    // Who set the taker; only they clear it, so one overlay never clears another's.
    const void* backKeyOwner = nullptr;
    // With the back key, the other keys may go first to the same overlay (a dialog one types
    // into): true when it took the key; what it leaves moves the focus among its buttons.
    std::function<bool(const KeyPress&)> keyTaker;
    void takeBackKey(const void* owner, std::function<void()> taker,
                     std::function<bool(const KeyPress&)> keys = nullptr) {
        backKeyOwner = owner;
        backKeyTaker = std::move(taker);
        keyTaker = std::move(keys);
    }
    void releaseBackKey(const void* owner) {
        if (backKeyOwner != owner) return;
        backKeyOwner = nullptr;
        backKeyTaker = nullptr;
        keyTaker = nullptr;
    }
    bool pointerHeld() const { return held_; }
    bool dragging() const { return dragging_; }
    bool hasQueuedEvents() const { return !queue_.empty(); }

    Input();
    ~Input();
    Input(Input&&) noexcept;
    Input& operator=(Input&&) noexcept;
    // The focus the keys no screen took move between buttons and toggles.
    ui::ButtonFocus& buttonFocus() { return *buttonFocus_; }

  private:
    friend class SceneTree;
    enum class Kind { Down, Move, Up, Back, Leave, Key };
    struct Event {
        Kind kind;
        Vec2 screen;
        KeyPress key{};
    };

    void process(SceneTree& tree);
    void down(SceneTree& tree, Vec2 screen);
    void move(SceneTree& tree, Vec2 screen);
    void up(SceneTree& tree, Vec2 screen);
    void hover(SceneTree& tree, Node* hit, const PointerEvent& e);
    // True when a handler took the key.
    bool deliverKey(SceneTree& tree, const KeyPress& key);
    PointerEvent event(SceneTree& tree, Vec2 screen) const;
    // Drops every reference to a component that stopped being live.
    void forget(const Component* c);

    std::unique_ptr<ui::ButtonFocus> buttonFocus_;
    std::vector<Event> queue_;
    bool backDown_ = false;
    bool held_ = false;
    bool dragging_ = false;
    Vec2 pressScreen_;
    Vec2 pressWorld_;
    Component* tapTarget_ = nullptr;
    Component* dragTarget_ = nullptr;
    std::vector<Component*> pressTargets_;
    Component* hoverTarget_ = nullptr;
};

}  // namespace engine
