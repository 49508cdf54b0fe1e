#pragma once

// What a screen laid out for a window's shape must keep: everything it shows inside the world
// area the window shows, and the things that must stay apart apart.
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/WindowSize.h"

namespace engine {
class Node;
class SceneTree;
}  // namespace engine

namespace cards::test {

inline constexpr engine::WindowSize kTall{1080, 1920}, kWide{1920, 1080};

// The paths of the visible nodes whose rectangle leaves the world area; "" when none does.
std::string outsideTheWindow(const engine::SceneTree& tree);
bool overlap(engine::Rect a, engine::Rect b);
// Each pair of `nodes` whose rectangles overlap, "A and B; "; "" when none do.
std::string overlapping(const std::vector<const engine::Node*>& nodes);

}  // namespace cards::test
