#pragma once

#include <functional>
#include <string>

#include "engine/Math.h"

namespace engine {
class Node;
class SceneTree;
namespace ui {
class Button;
}  // namespace ui
}  // namespace engine

namespace design {

// What the three finish screens share.

// A button with its picture and a bold translated label (`tag`) across it.
engine::ui::Button& finishButton(engine::Node& parent, const std::string& name, const char* tag,
                                 const std::string& picture, engine::Vec3 at, engine::Vec2 size,
                                 float fontSize, engine::Color ink);

// "ButtonReplay", "Replay this deal": the deal just won dealt again by its number, through the
// screen's own way to the next game (`next`), so the coins still flying are credited as the
// screen goes and none twice. Switched off when the deal had no number.
engine::ui::Button& finishReplayButton(engine::SceneTree& tree, engine::Node& parent,
                                       const std::string& game, std::function<void()> next,
                                       const std::string& picture, engine::Vec2 size,
                                       float fontSize, engine::Color ink);

}  // namespace design
