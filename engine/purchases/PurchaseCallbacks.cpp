/*
 * Turns the purchase service's wake-up into one task that waits for the next frame and then runs
 * the queued answers.
 */
#include "engine/purchases/PurchaseCallbacks.h"

#include "engine/SceneTree.h"
#include "engine/purchases/PurchaseService.h"

namespace engine {

void PurchaseCallbacks::created() {
    tree()->services().purchases().setWaker([this] {
        if (scheduled_) return;
        scheduled_ = true;
        startTask(deliver());
    });
}

void PurchaseCallbacks::destroyed() {
    if (tree()) tree()->services().purchases().setWaker(nullptr);
}

Task PurchaseCallbacks::deliver() {
    co_await nextFrame();
    // Cleared before delivering, so an answer queued by a callback schedules another frame.
    scheduled_ = false;
    tree()->services().purchases().deliverPending();
}

}  // namespace engine
