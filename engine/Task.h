#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>

namespace engine {

class Component;

// A timed task: a coroutine owned by a component. It starts when handed to
// Component::startTask, runs synchronously up to its first wait, and is resumed by the frame
// loop once that wait is over. Ending the task (owner hidden or removed) never destroys a
// coroutine while it runs: it is marked cancelled and freed at the end of the frame.
class Task {
  public:
    struct promise_type {
        Component* owner = nullptr;
        double wakeAt = 0;            // game time at which a wait is over
        double pace = 1;              // its waits last 1/pace of the seconds asked
        std::uint64_t wakeFrame = 0;  // first frame in which the task may resume
        bool cancelled = false;
        std::exception_ptr error;

        Task get_return_object() { return Task(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Task() = default;
    Task(Task&& other) noexcept : h_(other.h_) { other.h_ = {}; }
    Task& operator=(Task&& other) noexcept;
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    ~Task();

    Handle handle() const { return h_; }
    bool done() const { return !h_ || h_.done(); }

  private:
    explicit Task(Handle h) : h_(h) {}
    Handle h_;
};

// `co_await wait(s)`: resumes in the first frame at which `s` more seconds of game time have
// passed (never in the frame it was started).
struct Wait {
    double seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Task::Handle h) const;
    void await_resume() const noexcept {}
};
inline Wait wait(double seconds) {
    return Wait{seconds};
}

// `co_await nextFrame()`: resumes in the next frame's task phase.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Task::Handle h) const;
    void await_resume() const noexcept {}
};
inline NextFrame nextFrame() {
    return {};
}

}  // namespace engine
