#include "engine/Task.h"

#include <limits>
#include <utility>

#include "engine/Component.h"
#include "engine/SceneTree.h"

namespace engine {

Task& Task::operator=(Task&& other) noexcept {
    if (this != &other) {
        if (h_) h_.destroy();
        h_ = std::exchange(other.h_, {});
    }
    return *this;
}

Task::~Task() {
    if (h_) h_.destroy();
}

namespace {
void schedule(Task::Handle h, double seconds) {
    auto& p = h.promise();
    SceneTree* tree = p.owner ? p.owner->tree() : nullptr;
    if (!tree) {
        // Detached owner: the task can never be resumed; the frame loop will not find it.
        p.cancelled = true;
        return;
    }
    p.wakeAt =
        seconds < 0 ? -std::numeric_limits<double>::infinity() : tree->time() + seconds / p.pace;
    p.wakeFrame = tree->frameCount() + 1;
}
}  // namespace

void Wait::await_suspend(Task::Handle h) const {
    schedule(h, seconds);
}
void NextFrame::await_suspend(Task::Handle h) const {
    schedule(h, -1);
}

}  // namespace engine
