#pragma once

#include <string>

namespace engine {
class SceneTree;
namespace ui {
class Selectable;
}
}  // namespace engine

namespace shell {

// A focused button or toggle in words: its texts as shown, and a toggle's state.
std::string focusedWords(const engine::SceneTree& tree, const engine::ui::Selectable& focused);
// Says them while reading aloud is on.
void sayFocused(engine::SceneTree& tree, const engine::ui::Selectable& focused);

}  // namespace shell
