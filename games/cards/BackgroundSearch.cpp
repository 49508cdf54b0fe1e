/*
 * Has frames wait only when a clock service exists and moves with them.
 */
#include "games/cards/BackgroundSearch.h"

#include "engine/SceneTree.h"
#include "engine/clock/WallClock.h"

namespace cards {

bool framesWaitForWork(const engine::SceneTree& tree) {
    return tree.services().hasClock() && tree.services().clock().movesWithFrames();
}

}  // namespace cards
