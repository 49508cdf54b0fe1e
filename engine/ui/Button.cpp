#include "engine/ui/Button.h"

namespace engine::ui {

void Button::click() {
    if (!interactable() || !isLive()) return;
    select();
    // A listener may add or remove listeners, or remove the button itself.
    const std::vector<Listener> snapshot = listeners_;
    for (const Listener& l : snapshot) l();
}

}  // namespace engine::ui
