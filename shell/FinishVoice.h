#pragma once

#include <string>

namespace engine {
class SceneTree;
namespace ui {
class Text;
}
}  // namespace engine

namespace shell {

// What a finish screen shows of the game just won, read from its texts: the result, the
// records of the mode played and the coins the win pays.
struct FinishTexts {
    const engine::ui::Text* points = nullptr;
    const engine::ui::Text* moves = nullptr;
    const engine::ui::Text* time = nullptr;
    const engine::ui::Text* wins = nullptr;
    const engine::ui::Text* best = nullptr;
    int coins = 0;
};

// The finish screen in words, in the player's language.
std::string finishWords(const engine::SceneTree& tree, const FinishTexts& shown);
// Reads it aloud while reading aloud is on; the speech runs on its own thread.
void sayFinish(engine::SceneTree& tree, const FinishTexts& shown);

}  // namespace shell
