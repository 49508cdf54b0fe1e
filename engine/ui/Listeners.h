#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace engine::ui {

// Callbacks run in the order added. Each keeps its own state from call to call, and may add or
// remove callbacks while they run: the set that runs is fixed when the call starts.
template <class... Args>
class Listeners {
  public:
    using Fn = std::function<void(Args...)>;

    Listeners() = default;
    // A template copy gets callbacks of its own, not shared with the original.
    Listeners(const Listeners& other) {
        for (const auto& f : other.fns_) fns_.push_back(std::make_shared<Fn>(*f));
    }
    Listeners& operator=(const Listeners&) = delete;

    void add(Fn f) { fns_.push_back(std::make_shared<Fn>(std::move(f))); }
    void clear() { fns_.clear(); }
    std::size_t size() const { return fns_.size(); }
    // Calls every callback. Shared ownership keeps one alive while it runs, even if removed.
    void operator()(Args... args) const {
        const auto running = fns_;
        for (const auto& f : running) (*f)(args...);
    }

  private:
    std::vector<std::shared_ptr<Fn>> fns_;
};

}  // namespace engine::ui
