/*
 * Speaks queued texts on one worker thread, so add() returns without waiting for synthesis. Each
 * text is queued with the current voice; run() takes it, speakJob() synthesises it, and espeak-ng
 * hands the sound in chunks to onSamples(), which resamples them and passes them through drain()
 * and deliver() to the audio stream. mutex_ guards the state shared with the callers, and
 * generation_ ties samples to their text, so what was made before a stop() is dropped.
 * initialise() must come before add(), which ignores texts while no worker runs; after shutdown()
 * another initialise() starts a new worker.
 */
#include "engine/speech/EspeakSpeech.h"

#include <SDL.h>
#include <espeak-ng/speak_lib.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>
#include <vector>

#include "engine/Diagnostics.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioStream.h"

namespace engine {

namespace {
constexpr char kEnglish[] = "en";
// Milliseconds of sound per synthesiser callback: short, so speech starts soon after the call.
constexpr int kBufferMs = 100;

// espeak-ng's voice per language of the program; English is British English.
constexpr std::array<std::pair<std::string_view, std::string_view>, 15> kVoices = {{
    {"ca", "ca"},
    {"de", "de"},
    {"en", "en"},
    {"es", "es"},
    {"fr", "fr"},
    {"hu", "hu"},
    {"it", "it"},
    {"nb", "nb"},
    {"nl", "nl"},
    {"no", "nb"},
    {"pl", "pl"},
    {"pt", "pt"},
    {"ro", "ro"},
    {"ru", "ru"},
    {"th", "th"},
}};

// espeak-ng started once for the whole process, on the first worker that needs it, and never
// terminated: version 1.51 cannot start again in a process once terminated (its second
// terminate waits forever). The sample rate, or 0 when it could not start.
int startEspeakOnce() {
    static std::once_flag started;
    static int rate = 0;
    std::call_once(started, [] {
        rate = espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, kBufferMs, nullptr,
                                 espeakINITIALIZE_DONT_EXIT);
    });
    return rate;
}

struct ResamplerDeleter {
    void operator()(SDL_AudioStream* s) const { SDL_FreeAudioStream(s); }
};
using Resampler = std::unique_ptr<SDL_AudioStream, ResamplerDeleter>;
}  // namespace

// One text being synthesised, as the sample callback sees it.
struct EspeakSpeech::Synthesis {
    // Handed to espeak-ng as a raw pointer, so it must outlive the synthesis; run() keeps one for
    // all its texts and renews only the generation.
    EspeakSpeech* self = nullptr;
    std::uint64_t generation = 0;
    Resampler resampler;  // espeak-ng's rate to the audio output's
    std::vector<std::int16_t> converted;

    // Moves what the resampler has ready to the stream; false once the text was stopped.
    bool drain() {
        const int ready = SDL_AudioStreamAvailable(resampler.get());
        if (ready <= 0) return true;
        // SDL counts bytes, the vector 16-bit samples: 8820 bytes ready make room for 4410
        // samples.
        converted.resize(static_cast<std::size_t>(ready) / sizeof(std::int16_t));
        const int got = SDL_AudioStreamGet(resampler.get(), converted.data(), ready);
        if (got <= 0) return true;
        return self->deliver(generation, converted.data(),
                             static_cast<std::size_t>(got) / sizeof(std::int16_t));
    }
};

EspeakSpeech::EspeakSpeech(Audio& audio) : audio_(audio) {}

EspeakSpeech::~EspeakSpeech() {
    shutdown();
}

std::string EspeakSpeech::voiceFor(std::string_view locale) {
    // Cuts at the first separator, so "pt_BR" gives "pt"; without one, find_first_of returns npos
    // and the whole locale is the language.
    std::string language(locale.substr(0, locale.find_first_of("-_")));
    for (char& c : language) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (const auto& [lang, voice] : kVoices)
        if (lang == language) return std::string(voice);
    return {};
}

void EspeakSpeech::initialise(const std::string& locale, const std::string&) {
    std::string voice = voiceFor(locale);
    const std::lock_guard lock(mutex_);
    if (voice.empty()) {
        voice = kEnglish;
        // Repeated calls with the same unsupported locale warn once; only the latest such locale
        // is remembered.
        if (warnedLocale_ != locale)
            diagnostic("warning: no espeak-ng voice for \"" + locale + "\"; speaking English");
        warnedLocale_ = locale;
    }
    voice_ = std::move(voice);
    if (!worker_.joinable()) {
        quit_ = false;
        worker_ = std::thread([this] { run(); });
    }
}

void EspeakSpeech::stop() {
    const std::lock_guard lock(mutex_);
    // Bumped under the same lock that clears the stream, so a chunk still on its way from the
    // worker fails the check in deliver() and cannot sound after the stop.
    ++generation_;
    jobs_.clear();
    if (stream_) stream_->clear();
}

void EspeakSpeech::add(const std::string& text) {
    const std::lock_guard lock(mutex_);
    if (!worker_.joinable() || quit_) return;
    // The voice is stored with the text, so a later initialise() does not change texts already
    // queued.
    jobs_.push_back({text, voice_});
    wake_.notify_one();
}

void EspeakSpeech::shutdown() {
    {
        const std::lock_guard lock(mutex_);
        if (!worker_.joinable()) return;
        quit_ = true;
        ++generation_;
        jobs_.clear();
        if (stream_) stream_->clear();
        wake_.notify_one();
    }
    // Joined with the mutex released, because the worker needs it to leave its loop and to finish.
    worker_.join();
    worker_ = std::thread();
}

void EspeakSpeech::openSettings() {
    diagnostic("speech settings: a desktop has none to open; voices come from espeak-ng");
}

bool EspeakSpeech::speaking() const {
    const std::lock_guard lock(mutex_);
    return busy_ || !jobs_.empty() || (stream_ && stream_->pending() > 0);
}

bool EspeakSpeech::synthesising() const {
    const std::lock_guard lock(mutex_);
    return busy_ || !jobs_.empty();
}

bool EspeakSpeech::deliver(std::uint64_t generation, const std::int16_t* samples,
                           std::size_t count) {
    const std::lock_guard lock(mutex_);
    if (generation != generation_) return false;
    // stream_ is set here: run() assigns it before the first text and resets it only after the
    // loop, on this same thread.
    stream_->write({samples, count});
    return true;
}

int EspeakSpeech::onSamples(short* wav, int count, void* synthesis) {
    auto* s = static_cast<Synthesis*>(synthesis);
    // espeak-ng marks the end of a synthesis with a null buffer; speakJob() then flushes the rest.
    if (!s || !wav || count <= 0) return 0;
    SDL_AudioStreamPut(s->resampler.get(), wav, count * static_cast<int>(sizeof(short)));
    return s->drain() ? 0 : 1;  // 1 stops the synthesiser: the text was stopped
}

void EspeakSpeech::run() {
    // Started here so loading the voices' data never holds up a frame.
    const int rate = startEspeakOnce();
    auto stream = audio_.openStream();
    {
        const std::lock_guard lock(mutex_);
        stream_ = stream;
    }
    Resampler resampler(
        rate > 0 ? SDL_NewAudioStream(AUDIO_S16SYS, 1, rate, AUDIO_S16SYS, 1, Sound::kSampleRate)
                 : nullptr);
    if (rate <= 0 || !resampler)
        diagnostic("warning: no speech: espeak-ng did not start (" +
                   std::string(rate <= 0 ? "no voice data" : SDL_GetError()) + ")");
    else
        espeak_SetSynthCallback([](short* wav, int count, espeak_EVENT* events) {
            return onSamples(wav, count, events ? events->user_data : nullptr);
        });

    Synthesis synthesis{this, 0, std::move(resampler), {}};
    std::string voice;  // none yet: the first text sets its own
    while (true) {
        Job job;
        {
            std::unique_lock lock(mutex_);
            // Cleared under the lock that also covers taking the next text, so speaking() never
            // sees a gap between two queued texts.
            busy_ = false;
            wake_.wait(lock, [this] { return quit_ || !jobs_.empty(); });
            if (quit_) break;
            job = std::move(jobs_.front());
            jobs_.pop_front();
            // Read together with taking the text: a stop() from here on makes the numbers differ
            // and ends this synthesis at its next chunk.
            synthesis.generation = generation_;
            busy_ = true;
        }
        // Without a synthesiser the texts are still taken and dropped, so the queue empties and
        // speaking() does not stay true.
        if (!synthesis.resampler) continue;
        if (job.voice != voice) {
            if (espeak_SetVoiceByName(job.voice.c_str()) != EE_OK) {
                diagnostic("warning: espeak-ng has no voice \"" + job.voice +
                           "\"; speaking English");
                espeak_SetVoiceByName(kEnglish);
            }
            // Stores the requested voice even after the fallback to English, so further texts with
            // it neither retry nor warn again.
            voice = job.voice;
        }
        speakJob(job, synthesis);
    }
    const std::lock_guard lock(mutex_);
    stream_.reset();
    busy_ = false;
}

void EspeakSpeech::speakJob(const Job& job, Synthesis& synthesis) {
    // A stopped text may have left sound in the resampler, which would otherwise be heard at the
    // start of this one.
    SDL_AudioStreamClear(synthesis.resampler.get());
    // Returns only when the text is done or stopped, as espeak-ng was started in synchronous mode;
    // the callback has run on this thread by then. The size includes the terminating null.
    espeak_Synth(job.text.c_str(), job.text.size() + 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8,
                 nullptr, &synthesis);
    // The resampler holds back a few samples until it gets more input; flushing releases them, so
    // the end of the text is not cut off.
    SDL_AudioStreamFlush(synthesis.resampler.get());
    synthesis.drain();
}

}  // namespace engine
