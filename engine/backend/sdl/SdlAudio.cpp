/*
 * Mixes one-shot sounds and open streams into a single mono 16-bit SDL device. start() opens the
 * device on first use and queues a voice; SDL's audio thread then calls mix(), which advances each
 * voice, drops finished ones and mixes in the streams. The device lock keeps the two from touching
 * voices_ at once.
 */
#include "engine/backend/sdl/SdlAudio.h"

#include <SDL.h>
#ifdef ENGINE_HAVE_ALSA
#include <alsa/error.h>
#endif

#include <algorithm>
#include <cstring>
#include <string>

#include "engine/Diagnostics.h"

namespace engine {

namespace {
constexpr std::size_t kMaxVoices = 16;

#ifdef ENGINE_HAVE_ALSA
void ignoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

// While SDL probes for a device, alsa-lib's complaints stay unprinted: without a sound card
// they fill the terminal, and the one line that matters is ours.
class QuietAlsa {
  public:
    QuietAlsa() { snd_lib_error_set_handler(&ignoreAlsaError); }
    // A null handler gives alsa-lib its default one back.
    ~QuietAlsa() { snd_lib_error_set_handler(nullptr); }
    QuietAlsa(const QuietAlsa&) = delete;
    QuietAlsa& operator=(const QuietAlsa&) = delete;
};
#else
struct QuietAlsa {};
#endif

void warnNoSound() {
    diagnostic(std::string("warning: no sound: ") + SDL_GetError());
}
}  // namespace

SdlAudio::~SdlAudio() {
    if (device_) {
        // Closing ends the callbacks before voices_ is destroyed.
        SDL_CloseAudioDevice(device_);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

bool SdlAudio::open() {
    // Tried only once: after a failure device_ stays 0 and later sounds return at once.
    std::call_once(tried_, [this] { device_ = openDevice(); });
    return device_ != 0;
}

std::uint32_t SdlAudio::openDevice() {
    const QuietAlsa quiet;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        warnNoSound();
        return 0;
    }
    SDL_AudioSpec want{};
    want.freq = Sound::kSampleRate;
    want.format = AUDIO_S16SYS;
    want.channels = 1;
    want.samples = 512;  // short buffers: a card sound must follow the tap at once
    want.callback = &SdlAudio::mix;
    want.userdata = this;
    // With no changes allowed, SDL converts to the card's format itself and mix() can rely on mono
    // 16-bit samples.
    const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
    if (!device) {
        warnNoSound();
        // Undone here, since the destructor quits the audio system only when a device was opened.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return 0;
    }
    SDL_PauseAudioDevice(device, 0);
    return device;
}

void SdlAudio::start(const Sound& sound) {
    if (!open()) return;
    SDL_LockAudioDevice(device_);
    // With 16 voices playing, the oldest gives way to the new one.
    if (voices_.size() >= kMaxVoices) voices_.erase(voices_.begin());
    voices_.push_back({sound.samples, 0});
    SDL_UnlockAudioDevice(device_);
}

void SdlAudio::mix(void* self, std::uint8_t* stream, int len) {
    auto& audio = *static_cast<SdlAudio*>(self);
    auto* out = reinterpret_cast<std::int16_t*>(stream);
    const std::size_t n = static_cast<std::size_t>(len) / sizeof(std::int16_t);
    // Summed as int so that loud sounds do not wrap: 30000 + 10000 stays 40000 until the clamp
    // makes it 32767.
    std::vector<int> acc(n, 0);
    for (Voice& v : audio.voices_) {
        const auto& s = *v.samples;
        const std::size_t take = std::min(n, s.size() - v.next);
        for (std::size_t i = 0; i < take; ++i) acc[i] += s[v.next + i];
        v.next += take;
    }
    std::erase_if(audio.voices_, [](const Voice& v) { return v.next >= v.samples->size(); });
    audio.mixStreams(acc);
    for (std::size_t i = 0; i < n; ++i)
        out[i] = static_cast<std::int16_t>(std::clamp(acc[i], -32768, 32767));
}

}  // namespace engine
