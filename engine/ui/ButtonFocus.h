#pragma once

#include <functional>
#include <vector>

#include "engine/InputHandlers.h"
#include "engine/Ref.h"
#include "engine/ui/Selectable.h"

namespace engine {
class SceneTree;
}

namespace engine::ui {

// The keyboard on menus, pages and dialogs: the keys no screen took move a focus between the
// buttons and toggles a press could reach now (nothing laid over them), in reading order (Tab,
// Right, Down forward; Shift+Tab, Left, Up back), and Enter or Space presses the focused one.
class ButtonFocus {
  public:
    // True when the key was one of these and something could take the focus.
    bool onKey(SceneTree& tree, const KeyPress& key);
    Selectable* focused() const { return focused_.get(); }
    // Told of each button or toggle the focus comes to (to say it aloud).
    std::function<void(Selectable&)> focusChanged;
    // Puts the focus and its ring on `next`; null takes them away.
    void show(SceneTree& tree, Selectable* next);

    // The buttons and toggles a press at their middle would reach now, in reading order.
    static std::vector<Selectable*> reachable(SceneTree& tree);

  private:
    Ref<Selectable> focused_;
};

}  // namespace engine::ui
