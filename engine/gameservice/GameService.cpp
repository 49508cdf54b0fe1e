/*
 * Queues callbacks until the frame loop delivers them, and remembers which screen a closed page
 * returns to until that screen asks.
 */
#include "engine/gameservice/GameService.h"

#include <utility>

namespace engine {

void GameService::deliverPending() {
    // Emptying the queue first lets a callback call later() without invalidating this loop.
    auto due = std::exchange(pending_, {});
    for (auto& callback : due) callback();
}

void GameService::later(std::function<void()> callback) {
    pending_.push_back(std::move(callback));
    if (wake_) wake_();
}

std::string GameService::popPage() {
    if (pages_.empty()) return {};
    std::string back = std::move(pages_.back().returnScreen);
    pages_.pop_back();
    resuming_ = back;
    return back;
}

bool GameService::takeResumed(const std::string& screen) {
    if (resuming_.empty() || resuming_ != screen) return false;
    resuming_.clear();
    return true;
}

}  // namespace engine
