#pragma once

#include <utility>
#include <vector>

#include "engine/Math.h"

namespace engine {
class Node;
}

namespace cards {

// Moving the piles of a table that is in play (a new layout when the window turns). Made before
// the piles move, it remembers where each stood; afterwards `carry` moves whatever is on its way
// to a pile by as much as that pile moved: the ends of glides, and the place a held card goes
// back to. Cards lying in a pile move with it by themselves, being its descendants.
class PileShift {
  public:
    explicit PileShift(const engine::Node& table);
    void carry(const engine::Node& table) const;

  private:
    engine::Vec3 shiftOf(const engine::Node* pile) const;

    std::vector<std::pair<const engine::Node*, engine::Vec3>> before_;
};

}  // namespace cards
