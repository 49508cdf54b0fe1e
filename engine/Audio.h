#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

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

  protected:
    virtual void start(const Sound& sound) = 0;

  private:
    int played_ = 0;
};

// The headless backend: counts, plays nothing.
class SilentAudio final : public Audio {
  protected:
    void start(const Sound&) override {}
};

}  // namespace engine
