#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

#include "engine/speech/Speech.h"

namespace engine {

class Audio;
class AudioStream;

// Speech through espeak-ng, heard through the program's audio output. A worker thread of its own,
// started at the first initialise, synthesises each text and feeds the samples to an audio stream
// as they come, so no call waits for the synthesiser. espeak-ng is one per process: so is this
// object at any one time.
class EspeakSpeech final : public Speech {
  public:
    explicit EspeakSpeech(Audio& audio);
    ~EspeakSpeech() override;
    EspeakSpeech(const EspeakSpeech&) = delete;
    EspeakSpeech& operator=(const EspeakSpeech&) = delete;

    void initialise(const std::string& locale, const std::string& engine) override;
    void stop() override;
    void add(const std::string& text) override;
    void shutdown() override;
    void openSettings() override;
    std::string engineName() const override { return "espeak-ng"; }

    // The espeak-ng voice that speaks `locale` ("es-ES" gives "es", "nb-NO" "nb"), by its
    // language; empty when there is none.
    static std::string voiceFor(std::string_view locale);
    // Whether a text is being synthesised or heard, or waits to be.
    bool speaking() const;
    // Whether a text is being synthesised or waits to be; what is made may still be playing.
    bool synthesising() const;

  private:
    struct Job {
        std::string text;
        std::string voice;
    };
    struct Synthesis;
    // espeak-ng's sample callback: `synthesis` is the Synthesis the text was started with.
    static int onSamples(short* wav, int count, void* synthesis);
    void run();
    void speakJob(const Job& job, Synthesis& synthesis);
    // Writes freshly made samples unless the text was stopped meanwhile; false when it was.
    bool deliver(std::uint64_t generation, const std::int16_t* samples, std::size_t count);

    Audio& audio_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    // Guarded by mutex_:
    std::deque<Job> jobs_;
    std::string voice_;
    std::string warnedLocale_;
    std::uint64_t generation_ = 0;  // bumped by every stop: samples of older texts are dropped
    bool busy_ = false;
    bool quit_ = false;
    std::shared_ptr<AudioStream> stream_;
    std::thread worker_;
};

}  // namespace engine
