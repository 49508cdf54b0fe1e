/*
 * Holds samples in a queue between the threads that write them and the mixer that drains it, with
 * one mutex around every access to the queue.
 */
#include "engine/audio/AudioStream.h"

#include <algorithm>

namespace engine {

void AudioStream::write(std::span<const std::int16_t> samples) {
    // The flag is const, so it can be read before taking the lock.
    if (!heard_) return;
    const std::lock_guard lock(mutex_);
    queue_.insert(queue_.end(), samples.begin(), samples.end());
}

void AudioStream::clear() {
    const std::lock_guard lock(mutex_);
    queue_.clear();
}

std::size_t AudioStream::pending() const {
    const std::lock_guard lock(mutex_);
    return queue_.size();
}

std::size_t AudioStream::mixInto(std::span<int> out) {
    const std::lock_guard lock(mutex_);
    const std::size_t take = std::min(out.size(), queue_.size());
    // With 300 samples queued and room for 512, the first 300 slots are added to, the other 212
    // keep their values, and 300 is returned.
    for (std::size_t i = 0; i < take; ++i) out[i] += queue_[i];
    queue_.erase(queue_.begin(), queue_.begin() + static_cast<std::ptrdiff_t>(take));
    return take;
}

}  // namespace engine
