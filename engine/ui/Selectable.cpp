/*
 * Reduces the interaction flags to one state, looks up that state's colour and fades the target
 * image's state tint to it. Pointer handlers and setters change a flag and call refreshLook(),
 * which starts a fade only if the colour differs from the current goal. After that frame() moves
 * the tint along and stops asking for steps when the goal is reached.
 */
#include "engine/ui/Selectable.h"

#include <algorithm>

#include "engine/Node.h"
#include "engine/SceneTree.h"
#include "engine/ui/Image.h"

namespace engine::ui {

void Selectable::setInteractable(bool on) {
    if (interactable_ == on) return;
    interactable_ = on;
    // Drops a held press, so switching back on does not return the element to Pressed.
    if (!on) pressed_ = false;
    refreshLook();
}

void Selectable::setColors(const ColorBlock& c) {
    colors_ = c;
    refreshLook();
}

// The order of the tests is the priority: Disabled hides everything else, and a press wins over
// hovering and selection.
Selectable::State Selectable::state() const {
    if (!interactable_) return State::Disabled;
    if (pressed_) return State::Pressed;
    if (hovered_) return State::Highlighted;
    if (tree() && tree()->selected() == this) return State::Selected;
    return State::Normal;
}

Color Selectable::stateColor() const {
    Color c = colors_.normal;
    switch (state()) {
        case State::Normal:
            c = colors_.normal;
            break;
        case State::Highlighted:
            c = colors_.highlighted;
            break;
        case State::Pressed:
            c = colors_.pressed;
            break;
        case State::Selected:
            c = colors_.selected;
            break;
        case State::Disabled:
            c = colors_.disabled;
            break;
    }
    const float m = colors_.colorMultiplier;
    // Each channel, alpha included, is capped at 1: a multiplier of 2 turns 0.4 into 0.8 but 0.7
    // into 1.
    return {std::min(c.r * m, 1.0f), std::min(c.g * m, 1.0f), std::min(c.b * m, 1.0f),
            std::min(c.a * m, 1.0f)};
}

void Selectable::remapReferences(const NodeMap& map) {
    target_ = map.component(target_);
}

void Selectable::created() {
    if (!target_) target_ = node().getComponent<Image>();
}

void Selectable::shown() {
    // Cleared first, because startFade() picks its colour from these flags.
    pressed_ = hovered_ = false;
    startFade(true);
}

void Selectable::hidden() {
    pressed_ = hovered_ = false;
}

void Selectable::refreshLook() {
    if (target_ && stateColor() != fadeTo_) startFade(!isLive() || colors_.fadeDuration <= 0);
}

void Selectable::startFade(bool instant) {
    fadeTo_ = stateColor();
    // Starting from the tint now on the image lets a fade interrupted halfway turn to its new goal
    // without a jump.
    fadeFrom_ = target_ ? target_->stateTint() : fadeTo_;
    fadeElapsed_ = 0;
    if (instant) {
        if (target_) target_->setStateTint(fadeTo_);
        wantFrameSteps(false);
    } else {
        wantFrameSteps(true);
    }
}

void Selectable::frame() {
    if (!target_) {
        wantFrameSteps(false);
        return;
    }
    fadeElapsed_ += static_cast<float>(tree()->unscaledDeltaTime());
    const float t =
        colors_.fadeDuration > 0 ? std::min(fadeElapsed_ / colors_.fadeDuration, 1.0f) : 1.0f;
    target_->setStateTint(lerp(fadeFrom_, fadeTo_, t));
    if (t >= 1.0f) wantFrameSteps(false);
}

void Selectable::select() {
    if (tree()) tree()->select(this);
}

void Selectable::onPointerDown(const PointerEvent&) {
    if (!interactable_) return;
    pressed_ = true;
    refreshLook();
}

void Selectable::onPointerUp(const PointerEvent&) {
    pressed_ = false;
    refreshLook();
}

void Selectable::onPointerEnter(const PointerEvent&) {
    hovered_ = true;
    refreshLook();
}

void Selectable::onPointerExit(const PointerEvent&) {
    hovered_ = false;
    refreshLook();
}

}  // namespace engine::ui
