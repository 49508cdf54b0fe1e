/*
 * Repositions active children whenever the tree's revision differs from the one last seen, so
 * other frames stop after one comparison. Both layouts measure from the node's centre, start at
 * half its height less the padding, and keep each child's z.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>

#include "engine/Node.h"
#include "engine/SceneTree.h"

namespace engine::ui {

void LayoutGroup::frame() {
    const std::uint64_t rev = tree()->revision();
    if (rev == seenRevision_) return;
    seenRevision_ = rev;
    layout();
}

void VerticalLayoutGroup::layout() {
    float top = node().size().y / 2 - paddingTop;
    for (Node* c : node().children()) {
        if (!c->activeSelf()) continue;
        const float h = c->size().y * c->localScale().y;
        const Vec3 p = c->localPosition();
        c->setLocalPosition({0, top - h / 2, p.z});
        top -= h + spacing;
    }
}

void GridLayoutGroup::layout() {
    // A column count below 1 becomes 1, which keeps the division and modulo below valid.
    const int cols = std::max(columns, 1);
    std::vector<Node*> items;
    for (Node* c : node().children())
        if (c->activeSelf()) items.push_back(c);
    // A single short row is centred by its own items: 2 items of width 2 without spacing give left
    // -2 and centres -1 and 1.
    const int used = std::min<int>(cols, static_cast<int>(items.size()));
    const float width = used * cellSize.x + std::max(used - 1, 0) * spacing.x;
    const float left = -width / 2, top = node().size().y / 2 - paddingTop;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const int col = static_cast<int>(i) % cols, row = static_cast<int>(i) / cols;
        const Vec3 p = items[i]->localPosition();
        items[i]->setLocalPosition({left + col * (cellSize.x + spacing.x) + cellSize.x / 2,
                                    top - row * (cellSize.y + spacing.y) - cellSize.y / 2, p.z});
    }
}

}  // namespace engine::ui
