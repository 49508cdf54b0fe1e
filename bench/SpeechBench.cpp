// What speaking costs the frame loop's thread (a call that hands a text over) against what
// synthesising it costs the speech thread.
#include <benchmark/benchmark.h>

#include <chrono>
#include <thread>

#include "engine/audio/Audio.h"
#include "engine/speech/EspeakSpeech.h"

namespace {

constexpr char kSentence[] = "Tap the stock to turn three cards, then drag the king to the space.";

void waitUntilMade(const engine::EspeakSpeech& speech) {
    while (speech.synthesising()) std::this_thread::sleep_for(std::chrono::microseconds(50));
}

// As TextToSpeechZarpo::speak does it: initialise, stop, add.
void BM_SpeakCallOnTheFrameThread(benchmark::State& state) {
    engine::SilentAudio audio;
    engine::EspeakSpeech speech(audio);
    speech.initialise("en-GB", "engine");
    for (auto _ : state) {
        speech.initialise("en-GB", "engine");
        speech.stop();
        speech.add(kSentence);
    }
    speech.stop();
}
BENCHMARK(BM_SpeakCallOnTheFrameThread)->Unit(benchmark::kMicrosecond);

// The whole sentence made on the speech thread (about four seconds of speech).
void BM_SynthesiseASentence(benchmark::State& state) {
    engine::SilentAudio audio;
    engine::EspeakSpeech speech(audio);
    speech.initialise("en-GB", "engine");
    speech.add("warm up");
    waitUntilMade(speech);
    for (auto _ : state) {
        speech.add(kSentence);
        waitUntilMade(speech);
    }
}
BENCHMARK(BM_SynthesiseASentence)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
