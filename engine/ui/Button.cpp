#include "engine/ui/Button.h"

#include "engine/DumpFields.h"

namespace engine::ui {

void Button::click() {
    if (!interactable() || !isLive()) return;
    select();
    // A listener may add or remove listeners, or remove the button itself.
    listeners_();
}

void Button::describe(DumpFields& f) const {
    f.set("interactable", interactable());
}

}  // namespace engine::ui
