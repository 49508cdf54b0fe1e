// The speech service: the recording double, the audio stream speech is heard through, and
// espeak-ng speaking every language of the program off the calling thread.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "app/TextToSpeechZarpo.h"
#include "dialogs/DialogChangeLanguage.h"
#include "engine/Diagnostics.h"
#include "engine/Json.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioStream.h"
#include "engine/backend/sdl/SdlAudio.h"
#include "engine/speech/EspeakSpeech.h"
#include "engine/speech/Speech.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// An audio output the test plays by hand: each pull mixes the streams' next samples.
class PulledAudio final : public Audio {
  public:
    // Streams add their samples to what the buffer holds, so it starts as silence and whatever
    // they cannot fill stays zero. Pulling uses the samples up: they are gone for the next call.
    std::vector<int> pull(std::size_t n) {
        std::vector<int> out(n, 0);
        mixStreams(out);
        return out;
    }

  protected:
    // Sounds started one by one go nowhere, which leaves the streams as the only thing a pull can
    // hear.
    void start(const Sound&) override {}
};

// Polls every 2 ms for up to 30 seconds. The condition is tried before the clock, so one that
// already holds returns without sleeping. It runs on the calling thread once a round, so it may
// have effects of its own, such as pulling audio.
bool eventually(const std::function<bool()>& done) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

// Everything the speech makes for what it was given, played once it is all made; the samples
// heard, without the silence around them.
std::vector<int> hearAll(EspeakSpeech& speech, PulledAudio& audio) {
    // Playing before everything is made could put gaps of silence in the middle, and the lengths
    // the tests compare would then depend on the speed of the machine. It is an EXPECT because
    // gtest's ASSERT macros need a function returning void.
    EXPECT_TRUE(eventually([&] { return !speech.synthesising(); })) << "speech never ended";
    std::vector<int> heard;
    // Nobody else empties the stream, so these pulls are what brings speaking() to an end. The
    // last tenth of a second is usually part silence, trimmed below.
    while (speech.speaking()) {
        const std::vector<int> chunk = audio.pull(Sound::kSampleRate / 10);
        heard.insert(heard.end(), chunk.begin(), chunk.end());
    }
    while (!heard.empty() && heard.back() == 0) heard.pop_back();
    // The tail is already trimmed, so a recording of pure silence is empty by now and the erase
    // has nothing to do. Pauses between words stay.
    const auto first = std::find_if(heard.begin(), heard.end(), [](int s) { return s != 0; });
    heard.erase(heard.begin(), first);
    return heard;
}

// Works on ints, so even the lowest 16-bit sample, -32768, has an absolute value that fits. No
// samples at all give 0.
int loudest(const std::vector<int>& samples) {
    int peak = 0;
    for (int s : samples) peak = std::max(peak, std::abs(s));
    return peak;
}

// Pending counts samples, not writes: 3 + 1 = 4. The first pull leaves 300 and -5, so the second
// one crosses from one write into the next and ends in a zero.
TEST(AudioStream, PlaysWhatIsWrittenInOrderOnceAndClearSilencesIt) {
    PulledAudio audio;
    auto stream = audio.openStream();
    const std::vector<std::int16_t> first{100, 200, 300}, second{-5};
    stream->write(first);
    stream->write(second);
    EXPECT_EQ(stream->pending(), 4u);
    EXPECT_THAT(audio.pull(2), ElementsAre(100, 200));
    EXPECT_THAT(audio.pull(3), ElementsAre(300, -5, 0));
    stream->write(first);
    stream->clear();
    EXPECT_THAT(audio.pull(2), ElementsAre(0, 0));
}

// The first pull takes one sample from each stream, 1000 + 1000 = 2000. Letting b go drops the
// sample it still had, so the second pull hears a alone.
TEST(AudioStream, StreamsMixWithEachOtherAndOneLetGoIsNoLongerHeard) {
    PulledAudio audio;
    auto a = audio.openStream();
    auto b = audio.openStream();
    const std::vector<std::int16_t> samples{1000, 1000};
    a->write(samples);
    b->write(samples);
    EXPECT_THAT(audio.pull(1), ElementsAre(2000));
    b.reset();
    EXPECT_THAT(audio.pull(1), ElementsAre(1000));
}

// With nothing there to play the samples, keeping them would leave pending() above zero for good,
// and whoever waits for the end of the stream would wait forever.
TEST(AudioStream, ASilentOutputKeepsNothingOfAStream) {
    SilentAudio audio;
    auto stream = audio.openStream();
    const std::vector<std::int16_t> samples(1000, 7);
    stream->write(samples);
    EXPECT_EQ(stream->pending(), 0u);
}

// The tests run with SDL's dummy audio driver, which plays into nothing at the real pace.
TEST(AudioStream, TheWindowsAudioOutputPlaysAStreamThroughItsDevice) {
    // The capture has to exist before the output does, or a complaint about a missing device would
    // be missed and the test would fail instead of being skipped.
    const DiagnosticsCapture log;
    SdlAudio audio;
    auto stream = audio.openStream();
    if (!log.lines().empty()) GTEST_SKIP() << "no audio device: " << log.lines().front();
    const std::vector<std::int16_t> tenth(Sound::kSampleRate / 10, 500);
    // A tenth of a second of samples. The test never pulls here, so pending() can only reach zero
    // if the device side takes them.
    stream->write(tenth);
    EXPECT_TRUE(eventually([&] { return stream->pending() == 0; }));
}

TEST(AudioStream, WithoutAnAudioDeviceAStreamKeepsNothing) {
    const char* before = std::getenv("SDL_AUDIODRIVER");
    // Copied, because the pointer getenv returns may no longer be good once setenv has changed the
    // variable.
    const std::string saved = before ? before : "";
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    {
        // The scope ends the audio output before the driver variable is put back.
        const DiagnosticsCapture log;
        SdlAudio audio;
        auto stream = audio.openStream();
        const std::vector<std::int16_t> tenth(Sound::kSampleRate / 10, 500);
        stream->write(tenth);
        EXPECT_EQ(stream->pending(), 0u);
        // One line in all for making the output, opening a stream and writing to it.
        EXPECT_THAT(log.lines(), ElementsAre(HasSubstr("no sound")));
    }
    // A variable that was not set is removed again rather than set to an empty string, which later
    // tests could see as a driver name.
    if (before)
        setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
    else
        unsetenv("SDL_AUDIODRIVER");
}

// "before" and "after" fall outside the initialised time and are dropped. The shutdown leaves the
// locale null in the JSON, and the quotes in the Russian text must come out escaped there. Two
// stops are counted although stop() is called once here.
TEST(RecordingSpeech, RecordsTextsWithTheirLocaleOnlyWhileInitialised) {
    RecordingSpeech speech;
    speech.add("before");
    speech.initialise("fr-FR", "any");
    speech.add("Bonjour");
    speech.stop();
    speech.initialise("ru-RU", "any");
    speech.add("Привет \"друг\"");
    speech.shutdown();
    speech.add("after");
    EXPECT_EQ(speech.spoken(), (std::vector<RecordingSpeech::Utterance>{
                                   {"Bonjour", "fr-FR"}, {"Привет \"друг\"", "ru-RU"}}));
    EXPECT_EQ(speech.toJson(), R"({"spoken":[{"text":"Bonjour","locale":"fr-FR"},)"
                               R"({"text":"Привет \"друг\"","locale":"ru-RU"}],"locale":null,)"
                               R"("initialisations":2,"stops":2})");
}

// An empty voice stands for a locale that has none.
struct VoiceCase {
    const char* locale;
    const char* voice;
};
// gtest finds this through the namespace of the type, so it has to stay beside the struct.
void PrintTo(const VoiceCase& c, std::ostream* os) {
    *os << c.locale << " -> " << (*c.voice ? c.voice : "(none)");
}

class EspeakVoiceFor : public ::testing::TestWithParam<VoiceCase> {};

TEST_P(EspeakVoiceFor, ChoosesTheVoiceOfTheLocalesLanguage) {
    EXPECT_EQ(EspeakSpeech::voiceFor(GetParam().locale), GetParam().voice);
}

// The language part decides, in either case and before a hyphen or an underscore: "pt_PT" gives
// "pt" and "RU-ru" gives "ru". Plain "no" shares "nb" with "nb-NO". An unknown or empty locale
// gives an empty name.
INSTANTIATE_TEST_SUITE_P(Locales, EspeakVoiceFor,
                         ::testing::Values(VoiceCase{"en-GB", "en"}, VoiceCase{"es-ES", "es"},
                                           VoiceCase{"ca-ES", "ca"}, VoiceCase{"nb-NO", "nb"},
                                           VoiceCase{"no", "nb"}, VoiceCase{"th-TH", "th"},
                                           VoiceCase{"pt_PT", "pt"}, VoiceCase{"RU-ru", "ru"},
                                           VoiceCase{"xx-XX", ""}, VoiceCase{"", ""}));

// Each language of the program, in the locale the speech object asks for, named in itself.
struct SpokenLanguage {
    std::string code;
    std::string name;
};
void PrintTo(const SpokenLanguage& l, std::ostream* os) {
    *os << l.code << " (" << app::TextToSpeechZarpo::getIdioma(l.code) << ")";
}
// Taken from the dialog's own list, so a language added there gets its speaking test without a
// change here.
std::vector<SpokenLanguage> programLanguages() {
    std::vector<SpokenLanguage> out;
    for (const auto& l : dialogs::DialogChangeLanguage::languages())
        out.push_back({l.idiomaID, l.idiomaText});
    return out;
}

class EspeakSpeaks : public ::testing::TestWithParam<SpokenLanguage> {};

// The length and loudness checks alone would pass for a language read out by the English fallback.
// The empty log is what shows that the voice was its own.
TEST_P(EspeakSpeaks, EveryLanguageOfTheProgramWithAVoiceOfItsOwn) {
    const DiagnosticsCapture log;
    PulledAudio audio;
    EspeakSpeech speech(audio);
    speech.initialise(app::TextToSpeechZarpo::getIdioma(GetParam().code), "engine");
    speech.add(GetParam().name);
    const std::vector<int> heard = hearAll(speech, audio);
    // More than a fifth of a second of sound, so a click or a cut-off start does not count as
    // speech.
    EXPECT_GT(heard.size(), static_cast<std::size_t>(Sound::kSampleRate / 5));
    EXPECT_GT(loudest(heard), 1000);
    EXPECT_TRUE(log.lines().empty()) << log.lines().front();  // no voice missing
}

// The language code becomes the end of the test's name, where gtest takes only letters, digits and
// underscores and wants no name twice.
INSTANTIATE_TEST_SUITE_P(Languages, EspeakSpeaks, ::testing::ValuesIn(programLanguages()),
                         [](const auto& info) { return info.param.code; });

class EspeakSpeechTest : public ::testing::Test {
  protected:
    // Declared before the speech, which is built on it and must be destroyed first.
    PulledAudio audio;
    EspeakSpeech speech{audio};
};

// espeak-ng does not make the same samples twice for the same text, so lengths tell the texts
// apart: the long one lasts seconds, the short one a fraction of a second.
TEST_F(EspeakSpeechTest, ANewTextAfterAStopIsHeardAloneWithNothingOfTheOldOne) {
    constexpr char kLong[] =
        "Este texto es largo y nadie lo va a oír hasta el final, porque se para antes.";
    speech.initialise("es-ES", "engine");
    speech.add("Hola");
    const std::size_t shortLength = hearAll(speech, audio).size();
    speech.add(kLong);
    const std::size_t longLength = hearAll(speech, audio).size();
    // The check at the end rests on this gap. If "Hola" lasted 10,000 samples, the long text would
    // need over 50,000, and what is heard after the stop would have to stay under 15,000.
    ASSERT_GT(longLength, 5 * shortLength);

    speech.add(kLong);
    // Stopped once it is being heard.
    ASSERT_TRUE(eventually([&] { return loudest(audio.pull(64)) > 0; }));
    speech.stop();
    speech.add("Hola");
    const std::vector<int> heard = hearAll(speech, audio);
    EXPECT_GT(loudest(heard), 1000);
    EXPECT_LT(heard.size(), shortLength * 3 / 2);
}

// The text is made off this thread, so the first pulls may be silent. Small pulls of 64 samples
// catch its beginning and leave most of it unplayed when the stop comes.
TEST_F(EspeakSpeechTest, AStopSilencesAtOnceAndNothingOfTheTextFollows) {
    speech.initialise("en-GB", "engine");
    speech.add("A sentence long enough to be stopped while it is still being heard by the test.");
    std::vector<int> first;
    ASSERT_TRUE(eventually([&] {
        first = audio.pull(64);
        return loudest(first) > 0;
    }));
    speech.stop();
    // Checked with no waiting: samples already queued must go with the stop itself.
    EXPECT_EQ(loudest(audio.pull(Sound::kSampleRate / 10)), 0);
    // Once speaking() is false, a further second of silence shows that nothing was written late.
    ASSERT_TRUE(eventually([&] { return !speech.speaking(); }));
    EXPECT_EQ(loudest(audio.pull(Sound::kSampleRate)), 0);
}

// The second initialise with the same locale must add no line, and the text is still heard,
// through the fallback voice.
TEST_F(EspeakSpeechTest, ALocaleWithoutAVoiceIsSpokenInEnglishAndSaidOnce) {
    const DiagnosticsCapture log;
    speech.initialise("xx-XX", "engine");
    speech.initialise("xx-XX", "engine");
    speech.add("Hello");
    EXPECT_GT(loudest(hearAll(speech, audio)), 1000);
    EXPECT_THAT(log.lines(), ElementsAre(HasSubstr("no espeak-ng voice for \"xx-XX\"")));
}

// A text added while not initialised is dropped, not kept for later: speaking() stays false and a
// whole second pulled is silent.
TEST_F(EspeakSpeechTest, NothingIsSpokenBeforeInitialiseOrAfterShutdownUntilInitialisedAgain) {
    speech.add("Nobody hears this");
    EXPECT_FALSE(speech.speaking());
    speech.initialise("en-GB", "engine");
    speech.shutdown();
    speech.add("Nor this");
    EXPECT_FALSE(speech.speaking());
    EXPECT_EQ(loudest(audio.pull(Sound::kSampleRate)), 0);
    speech.initialise("en-GB", "engine");
    speech.add("But this");
    EXPECT_GT(loudest(hearAll(speech, audio)), 1000);
}

// Here the request for settings ends in a log line, and it needs no initialise first.
TEST_F(EspeakSpeechTest, OpeningTheSpeechSettingsIsLogged) {
    const DiagnosticsCapture log;
    speech.openSettings();
    EXPECT_THAT(log.lines(), ElementsAre(HasSubstr("speech settings")));
    EXPECT_EQ(speech.engineName(), "espeak-ng");
}

}  // namespace
}  // namespace engine
