/*
 * Compares the world rectangles of nodes with the window and with one another. The results are
 * texts naming the offenders, so a test can expect "" and a failure shows which nodes to look at.
 */
#include "tests/games/cards/WindowFit.h"

#include "engine/Camera.h"
#include "engine/Node.h"
#include "engine/SceneTree.h"

namespace cards::test {

std::string outsideTheWindow(const engine::SceneTree& tree) {
    const engine::Vec2 half = tree.camera().worldSize() * 0.5f;
    std::string out;
    tree.forEachInDrawOrder(
        [&](engine::Node& n) {
            const engine::Rect r = n.worldRect();
            if (r.w <= 0 || r.h <= 0) return;
            // Lets a node that fits the edge exactly pass despite float rounding.
            constexpr float kSlack = 1e-3f;
            if (r.x < -half.x - kSlack || r.y < -half.y - kSlack || r.x + r.w > half.x + kSlack ||
                r.y + r.h > half.y + kSlack)
                out += engine::SceneTree::pathOf(n) + " ";
        },
        true);
    return out;
}

bool overlap(engine::Rect a, engine::Rect b) {
    // The comparisons are strict, so rectangles that only touch do not overlap: spans 0 to 2 and 2
    // to 4 are apart.
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

std::string overlapping(const std::vector<const engine::Node*>& nodes) {
    std::string out;
    for (std::size_t i = 0; i < nodes.size(); ++i)
        for (std::size_t j = i + 1; j < nodes.size(); ++j)
            if (overlap(nodes[i]->worldRect(), nodes[j]->worldRect()))
                out += nodes[i]->name() + " and " + nodes[j]->name() + "; ";
    return out;
}

}  // namespace cards::test
