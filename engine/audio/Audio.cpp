#include "engine/audio/Audio.h"

namespace engine {

std::shared_ptr<AudioStream> Audio::openStream() {
    streamOpened();  // first, so a backend without a device knows it plays nothing
    auto stream = std::make_shared<AudioStream>(playsStreams());
    const std::lock_guard lock(streamsMutex_);
    streams_.push_back(stream);
    return stream;
}

void Audio::mixStreams(std::span<int> out) {
    const std::lock_guard lock(streamsMutex_);
    std::erase_if(streams_, [out](const std::weak_ptr<AudioStream>& weak) {
        const auto stream = weak.lock();
        if (stream) stream->mixInto(out);
        return !stream;
    });
}

}  // namespace engine
