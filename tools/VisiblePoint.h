#pragma once

#include <optional>
#include <string>

#include "engine/Math.h"

namespace engine {
class Node;
class SceneTree;
}  // namespace engine

namespace tools {

// Whether `node`, drawn above another, hides it from a finger: it draws a picture or stops the
// pointer. Texts count only when they stop the pointer, since they draw in a part of their
// rectangle and a label usually lets presses through to its button.
bool coversBelow(const engine::Node& node);

// Where a finger would press to reach `node`: a world point of its rectangle, inside `area`,
// that no covering node drawn after it holds, nearest the centre of the visible part. Nodes in
// `ignore`'s subtree do not cover (a dragged card leaves its place). No point when the node is
// hidden or nothing of it shows, with the reason.
struct PressPoint {
    std::optional<engine::Vec2> point;
    std::string whyNot;  // "is hidden", "is off the screen or has no size", "is wholly covered"
};
PressPoint visiblePoint(const engine::SceneTree& tree, const engine::Node& node, engine::Rect area,
                        const engine::Node* ignore = nullptr);

}  // namespace tools
