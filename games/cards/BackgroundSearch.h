#pragma once

// A search on a worker thread, so that no frame waits for it: started with a copy of the
// position, its answer picked up on a later frame. Starting again, or the owner's end, stops the
// search first (the solvers look at their stop every thousand positions, so that takes about a
// millisecond).
#include <chrono>
#include <exception>
#include <future>
#include <optional>
#include <stop_token>
#include <thread>

namespace engine {
class SceneTree;
}

namespace cards {

// Whether a frame should wait for work handed to a thread: in headless runs the game time moves
// only with the frames, so a script sees the answer at the same frame on every run.
bool framesWaitForWork(const engine::SceneTree& tree);

template <class Result>
class BackgroundSearch {
  public:
    BackgroundSearch() = default;
    // A copied table (a screen built from its pattern) starts with no search of its own.
    BackgroundSearch(const BackgroundSearch&) {}
    BackgroundSearch& operator=(const BackgroundSearch&) {
        stop();
        return *this;
    }
    ~BackgroundSearch() { stop(); }

    // Runs `work(stop_token)` on the worker; a search still running is stopped first.
    template <class Work>
    void start(Work work) {
        stop();
        std::promise<Result> promise;
        answer_ = promise.get_future();
        worker_ = std::jthread(
            [work = std::move(work), promise = std::move(promise)](std::stop_token s) mutable {
                try {
                    promise.set_value(work(s));
                } catch (...) {
                    promise.set_exception(std::current_exception());
                }
            });
    }
    bool running() const { return answer_.valid(); }
    // The answer once the worker has it (waiting for it when `wait`), handed over once.
    std::optional<Result> take(bool wait = false) {
        if (!answer_.valid()) return std::nullopt;
        if (!wait && answer_.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
            return std::nullopt;
        std::optional<Result> r(answer_.get());
        worker_.join();
        return r;
    }
    void stop() {
        if (worker_.joinable()) {
            worker_.request_stop();
            worker_.join();
        }
        answer_ = {};
    }
    // Stops the search when it goes out of scope: held by the task that waits for the answer,
    // so a task ended early (its table hidden) takes its search with it.
    class StopOnExit {
      public:
        explicit StopOnExit(BackgroundSearch& s) : search_(s) {}
        StopOnExit(const StopOnExit&) = delete;
        StopOnExit& operator=(const StopOnExit&) = delete;
        ~StopOnExit() { search_.stop(); }

      private:
        BackgroundSearch& search_;
    };

  private:
    std::future<Result> answer_;
    std::jthread worker_;
};

}  // namespace cards
