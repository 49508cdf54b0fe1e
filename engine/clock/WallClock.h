#pragma once

#include <chrono>
#include <ctime>

namespace engine {

// The wall clock the program reads for dates (daily gifts, day counts, ad intervals).
class WallClock {
  public:
    using TimePoint = std::chrono::system_clock::time_point;
    virtual ~WallClock() = default;
    virtual TimePoint now() const = 0;
    // Local calendar time of now() in the process's time zone.
    std::tm localNow() const;
    // Advances a virtual clock; the real one ignores it.
    virtual void advance(double /*seconds*/) {}
    // Whether time moves only with the frames (headless runs), so that work handed to a thread
    // is awaited by the frame that wants it, and a run repeats itself exactly.
    virtual bool movesWithFrames() const { return false; }
};

class RealClock final : public WallClock {
  public:
    TimePoint now() const override { return std::chrono::system_clock::now(); }
};

// Headless runs: starts at a given time and moves only with the game clock.
class VirtualClock final : public WallClock {
  public:
    explicit VirtualClock(TimePoint start) : now_(start) {}
    TimePoint now() const override { return now_; }
    bool movesWithFrames() const override { return true; }
    void advance(double seconds) override {
        now_ += std::chrono::duration_cast<std::chrono::system_clock::duration>(
            std::chrono::duration<double>(seconds));
    }

  private:
    TimePoint now_;
};

}  // namespace engine
