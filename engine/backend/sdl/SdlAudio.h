#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/audio/Audio.h"

namespace engine {

// One-shot sounds and streams mixed into one SDL audio device, opened at the first sound or
// stream (from whichever thread asks first) so start-up does not wait for the audio system.
// Without a usable device sounds are counted, not heard.
class SdlAudio final : public Audio {
  public:
    SdlAudio() = default;
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

  protected:
    void start(const Sound& sound) override;
    void streamOpened() override { open(); }
    // Only once the device is open: without one a stream would fill up unheard.
    bool playsStreams() const override { return device_ != 0; }

  private:
    struct Voice {
        std::shared_ptr<const std::vector<std::int16_t>> samples;
        std::size_t next = 0;
    };
    static void mix(void* self, std::uint8_t* stream, int len);
    bool open();
    std::uint32_t openDevice();

    std::once_flag tried_;
    std::uint32_t device_ = 0;   // set once, under tried_
    std::vector<Voice> voices_;  // guarded by SDL_LockAudioDevice
};

}  // namespace engine
