#include "engine/Component.h"

#include <cxxabi.h>

#include <cstdlib>
#include <utility>

#include "engine/Diagnostics.h"
#include "engine/Node.h"
#include "engine/SceneTree.h"

namespace engine {

Component::~Component() = default;

std::string typeNameOf(const std::type_info& type) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> raw(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    std::string name = status == 0 && raw ? raw.get() : type.name();
    // Drop namespaces but keep template arguments intact.
    const auto angle = name.find('<');
    const auto colon = name.rfind("::", angle);
    return colon == std::string::npos ? name : name.substr(colon + 2);
}

std::weak_ptr<const void> Component::lifetime() const {
    if (!life_) life_ = std::make_shared<const char>(0);
    return life_;
}

SceneTree* Component::tree() const {
    return node_ ? node_->tree() : nullptr;
}

void Component::setEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    if (SceneTree* t = tree()) t->refreshComponent(*this);
}

void Component::startTask(Task task) {
    startTask(std::move(task), 1);
}

void Component::startTask(Task task, double pace) {
    Task::Handle h = task.handle();
    if (!h) return;
    h.promise().pace = pace > 0 ? pace : 1;
    if (!isLive()) {
        diagnostic("warning: task not started: " + className() + " on \"" +
                   (node_ ? node_->name() : "?") + "\" is not active");
        return;
    }
    h.promise().owner = this;
    tasks_.push_back(std::move(task));
    // Runs synchronously to its first wait; `h` stays valid even if this component is hidden
    // meanwhile, because stopped tasks are only freed at the end of the frame.
    h.resume();
    if (h.promise().error) std::rethrow_exception(std::exchange(h.promise().error, nullptr));
}

void Component::stopTasks() {
    if (tasks_.empty()) return;
    std::vector<Task> stopping = std::move(tasks_);
    tasks_.clear();
    SceneTree* t = tree();
    for (Task& task : stopping) {
        task.handle().promise().cancelled = true;
        if (t) t->retire(std::move(task));
        // Without a tree no task can be running, so the frame is freed here.
    }
}

}  // namespace engine
