#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <mutex>
#include <span>

namespace engine {

// A voice fed while it plays, such as speech: samples written from any thread are heard in
// order after those already queued, mixed with the one-shot sounds at Sound::kSampleRate.
class AudioStream {
  public:
    // A stream nobody plays keeps nothing, so a silent run does not fill up.
    explicit AudioStream(bool heard = true) : heard_(heard) {}

    void write(std::span<const std::int16_t> samples);
    // Drops what is queued: silence from the next buffer on.
    void clear();
    // Samples written and not yet played.
    std::size_t pending() const;
    // Adds up to out.size() queued samples to `out` and drops them; how many it took. For the
    // audio backend's mixer.
    std::size_t mixInto(std::span<int> out);

  private:
    const bool heard_;
    mutable std::mutex mutex_;
    std::deque<std::int16_t> queue_;
};

}  // namespace engine
