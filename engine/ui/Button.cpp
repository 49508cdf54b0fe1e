#include "engine/ui/Button.h"

namespace engine::ui {

void Button::click() {
    if (!interactable() || !isLive()) return;
    select();
    // A listener may add or remove listeners, or remove the button itself.
    listeners_();
}

}  // namespace engine::ui
