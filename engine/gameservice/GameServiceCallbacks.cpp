/*
 * Starts a task when a callback is queued and delivers the whole batch one frame later.
 */
#include "engine/gameservice/GameServiceCallbacks.h"

#include "engine/SceneTree.h"
#include "engine/gameservice/GameService.h"

namespace engine {

void GameServiceCallbacks::created() {
    tree()->services().gameService().setWaker([this] {
        if (scheduled_) return;
        scheduled_ = true;
        startTask(deliver());
    });
}

void GameServiceCallbacks::destroyed() {
    if (tree()) tree()->services().gameService().setWaker(nullptr);
}

Task GameServiceCallbacks::deliver() {
    co_await nextFrame();
    // Cleared before delivery, so that a callback queued during it schedules another task.
    scheduled_ = false;
    tree()->services().gameService().deliverPending();
}

}  // namespace engine
