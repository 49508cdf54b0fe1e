/*
 * Routes taps through setIsOn(), which updates the flag and check mark before it notifies, so
 * listeners find both already in their new state.
 */
#include "engine/ui/Toggle.h"

#include "engine/DumpFields.h"
#include "engine/Node.h"

namespace engine::ui {

void Toggle::setIsOn(bool on) {
    if (on_ == on) return;
    setIsOnWithoutNotify(on);
    listeners_(on_);
}

void Toggle::setIsOnWithoutNotify(bool on) {
    on_ = on;
    showCheckmark();
}

void Toggle::setCheckmark(Node* n) {
    checkmark_ = n;
    // Applies the current state at once, so a mark attached later matches it.
    showCheckmark();
}

void Toggle::showCheckmark() {
    if (checkmark_) checkmark_->setActive(on_);
}

void Toggle::remapReferences(const NodeMap& map) {
    Selectable::remapReferences(map);
    checkmark_ = map(checkmark_);
}

void Toggle::onTap(const PointerEvent&) {
    if (!interactable() || !isLive()) return;
    select();
    setIsOn(!on_);
}

void Toggle::describe(DumpFields& f) const {
    f.set("on", on_);
}

}  // namespace engine::ui
