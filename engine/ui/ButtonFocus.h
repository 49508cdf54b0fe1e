#pragma once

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

  private:
    void show(SceneTree& tree, Selectable* next);

    Ref<Selectable> focused_;
};

}  // namespace engine::ui
