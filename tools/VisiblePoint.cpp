#include "tools/VisiblePoint.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "engine/SceneTree.h"
#include "engine/ui/Image.h"

namespace tools {

namespace {
// Visible pieces thinner than this (world units, about half a pixel) are no place for a finger.
constexpr double kMinPiece = 0.01;
// How far inside a visible piece the press lands, away from the covering edges.
constexpr double kInset = 0.05;

struct Box {
    double x0, y0, x1, y1;
    double w() const { return x1 - x0; }
    double h() const { return y1 - y0; }
};

Box boxOf(engine::Rect r) {
    return {r.x, r.y, double(r.x) + r.w, double(r.y) + r.h};
}

Box intersect(Box a, Box b) {
    return {std::max(a.x0, b.x0), std::max(a.y0, b.y0), std::min(a.x1, b.x1), std::min(a.y1, b.y1)};
}

void sortUnique(std::vector<double>& v) {
    std::sort(v.begin(), v.end());
    v.erase(std::unique(v.begin(), v.end()), v.end());
}

double clampInside(double v, double lo, double hi) {
    const double inset = std::min(kInset, (hi - lo) / 4);
    return std::clamp(v, lo + inset, hi - inset);
}
}  // namespace

bool coversBelow(const engine::Node& node) {
    for (const auto& c : node.components()) {
        if (!c->isLive()) continue;
        if (c->blocksPointer()) return true;
        const auto* image = dynamic_cast<const engine::ui::Image*>(c.get());
        if (image && !image->picture().empty() && image->drawnTint().a > 0) return true;
    }
    return false;
}

PressPoint visiblePoint(const engine::SceneTree& tree, const engine::Node& node, engine::Rect area,
                        const engine::Node* ignore) {
    if (!node.activeInHierarchy()) return {std::nullopt, "is hidden"};
    const Box shown = intersect(boxOf(node.worldRect()), boxOf(area));
    if (shown.w() < kMinPiece || shown.h() < kMinPiece)
        return {std::nullopt, "is off the screen or has no size"};

    // The covering rectangles clipped to the node's, from everything drawn after it.
    std::vector<Box> covers;
    bool after = false;
    tree.forEachInDrawOrder(
        [&](engine::Node& n) {
            if (&n == &node) {
                after = true;
                return;
            }
            if (!after || (ignore && (&n == ignore || n.isDescendantOf(*ignore)))) return;
            if (!coversBelow(n)) return;
            const Box b = intersect(boxOf(n.worldRect()), shown);
            if (b.w() > 0 && b.h() > 0) covers.push_back(b);
        },
        true);

    // The covers' edges cut the rectangle into cells, each wholly covered or wholly visible.
    std::vector<double> xs{shown.x0, shown.x1}, ys{shown.y0, shown.y1};
    for (const Box& b : covers) {
        xs.insert(xs.end(), {b.x0, b.x1});
        ys.insert(ys.end(), {b.y0, b.y1});
    }
    sortUnique(xs);
    sortUnique(ys);
    std::vector<Box> visible;
    double total = 0, cx = 0, cy = 0;
    for (std::size_t i = 0; i + 1 < xs.size(); ++i) {
        for (std::size_t j = 0; j + 1 < ys.size(); ++j) {
            const Box cell{xs[i], ys[j], xs[i + 1], ys[j + 1]};
            const double mx = (cell.x0 + cell.x1) / 2, my = (cell.y0 + cell.y1) / 2;
            const bool hidden = std::any_of(covers.begin(), covers.end(), [&](const Box& b) {
                return mx > b.x0 && mx < b.x1 && my > b.y0 && my < b.y1;
            });
            if (hidden) continue;
            const double a = cell.w() * cell.h();
            total += a;
            cx += a * mx;
            cy += a * my;
            if (cell.w() >= kMinPiece && cell.h() >= kMinPiece) visible.push_back(cell);
        }
    }
    if (visible.empty()) return {std::nullopt, "is wholly covered"};
    cx /= total;
    cy /= total;

    // The centre of the visible part may lie outside it (an L shape): take the nearest point
    // that shows.
    std::optional<engine::Vec2> best;
    double bestDistance = std::numeric_limits<double>::infinity();
    for (const Box& cell : visible) {
        const double px = clampInside(cx, cell.x0, cell.x1), py = clampInside(cy, cell.y0, cell.y1);
        const double d = (px - cx) * (px - cx) + (py - cy) * (py - cy);
        if (d < bestDistance) {
            bestDistance = d;
            best = engine::Vec2{static_cast<float>(px), static_cast<float>(py)};
        }
    }
    return {best, {}};
}

}  // namespace tools
