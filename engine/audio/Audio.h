#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <vector>

#include "engine/audio/AudioStream.h"

namespace engine {

// A short clip of mono 16-bit samples, shared by whoever plays it.
struct Sound {
    static constexpr int kSampleRate = 44100;
    std::string name;
    std::shared_ptr<const std::vector<std::int16_t>> samples;
    bool empty() const { return !samples || samples->empty(); }
};

// One-shot sound playback. Every backend counts what it was asked to play.
class Audio {
  public:
    virtual ~Audio() = default;
    // Starts the clip; overlapping clips are mixed.
    void play(const Sound& sound) {
        ++played_;
        if (!sound.empty()) start(sound);
    }
    // How many one-shot sounds have been played so far.
    int playedCount() const { return played_; }
    // A stream mixed with the sounds for as long as its holder keeps it. Any thread.
    std::shared_ptr<AudioStream> openStream();

  protected:
    virtual void start(const Sound& sound) = 0;
    // Called when a stream opens, on the opening thread, before playsStreams: the backend may
    // start its output.
    virtual void streamOpened() {}
    // Whether streams are heard at all; those of a backend that plays nothing keep nothing.
    virtual bool playsStreams() const { return true; }
    // Adds the open streams' next samples to `out`; for the backend's mixer.
    void mixStreams(std::span<int> out);

  private:
    int played_ = 0;
    std::mutex streamsMutex_;
    std::vector<std::weak_ptr<AudioStream>> streams_;
};

// The headless backend: counts, plays nothing.
class SilentAudio final : public Audio {
  protected:
    void start(const Sound&) override {}
    bool playsStreams() const override { return false; }
};

}  // namespace engine
