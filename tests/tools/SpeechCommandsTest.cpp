// The `spoken` script command, and a scripted run through speech and the language chooser.
#include "tools/SpeechCommands.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <memory>
#include <sstream>
#include <string>
#include <thread>

#include "engine/Diagnostics.h"
#include "engine/backend/headless/HeadlessScreen.h"
#include "engine/backend/sdl/SdlAudio.h"
#include "engine/speech/EspeakSpeech.h"
#include "engine/speech/Speech.h"
#include "i18n/Idioma.h"
#include "tests/app/LogLines.h"
#include "tools/AppContext.h"
#include "tools/ScriptRunner.h"

namespace tools {
namespace {

using Json = nlohmann::json;

// Each test gets its own headless app, a 1080 by 1920 screen drawing with that app's pictures and
// text, and two streams for what the script prints and what it complains about. The members are
// built in the order they stand, so the app must stay declared above the screen.
class SpeechScriptTest : public ::testing::Test {
  protected:
    // The translations belong to the class and not to the app, so they are emptied before and
    // after each test; a language loaded by one test would otherwise still be there in the next.
    SpeechScriptTest() { i18n::Idioma::translations().clear(); }
    ~SpeechScriptTest() override { i18n::Idioma::translations().clear(); }

    // Both streams are emptied first, so after a call they hold the output of that script alone.
    // The name test.script is what error messages begin with.
    int run(const std::string& script) {
        out.str("");
        err.str("");
        std::istringstream in(script);
        return ScriptRunner(app, screen, out, err).run(in, "test.script");
    }

    std::unique_ptr<AppContext> program = AppContext::headless(7);
    AppContext& app = *program;
    engine::HeadlessScreen screen{1080, 1920, app.pictures(), app.text()};
    std::ostringstream out, err;
};

TEST_F(SpeechScriptTest, TurningSpeechOnIsSeenInSpokenAndThaiRetextsTheScreenAtOnce) {
    app::test::LogLines log;
    // Only the two spoken commands and prefs print, one line each, which is why three getline
    // calls below take the output apart in that order.
    ASSERT_EQ(run("spoken\n"
                  "load ConfigGameSceneZorarured\n"
                  "tap ToggleSonido\n"
                  "tap ButtonLanguage\n"
                  "tap Button_th\n"
                  "expect CanvasConfig/TextTitle text การตั้งค่า\n"
                  "spoken\n"
                  "prefs\n"),
              0)
        << err.str();
    std::istringstream lines(out.str());
    std::string before, after, prefs;
    std::getline(lines, before);
    std::getline(lines, after);
    std::getline(lines, prefs);
    EXPECT_EQ(Json::parse(before),
              Json::parse(R"({"spoken":[],"locale":null,"initialisations":0,"stops":0})"));
    // Opening the language chooser adds nothing to the record: just the switch's caption and the
    // chosen language's name are there, each with its own locale.
    const Json spoken = Json::parse(after)["spoken"];
    EXPECT_EQ(spoken, Json::parse(R"([{"text":"Read aloud","locale":"en-GB"},
                                      {"text":"ไทย","locale":"th-TH"}])"));
    EXPECT_EQ(Json::parse(prefs)["IDIOMA"]["value"], "th");
    EXPECT_EQ(Json::parse(prefs)["sonido"]["value"], 1);
    EXPECT_THAT(log.lines(), ::testing::Contains("changeIdioma() th"));
}

TEST_F(SpeechScriptTest, SpokenTakesNoArguments) {
    EXPECT_EQ(run("spoken now\n"), 2);
    EXPECT_EQ(err.str(), "test.script:1: expected \"spoken\"\n");
}

// A run in a window speaks aloud and keeps no record to print.
TEST(SpeechCommands, ARunThatSpeaksAloudHasNothingToPrint) {
    // RunKind::Window makes the app build EspeakSpeech, so recordingSpeech() is null even though
    // the audio here is silent.
    AppContext app(engine::Prefs::inMemory(), std::make_unique<engine::SilentAudio>(),
                   std::make_unique<engine::VirtualClock>(engine::WallClock::TimePoint{}), 1,
                   RunKind::Window);
    std::ostringstream out;
    std::string error;
    EXPECT_FALSE(printSpoken(app, out, error));
    EXPECT_EQ(out.str(), "");
    EXPECT_EQ(error, "spoken: this run speaks aloud and keeps no record");
}

// The whole way in a window's run: the settings' switch, the speech object, espeak-ng and the
// window's audio output (SDL's dummy driver in the tests, which plays at the real pace).
TEST(SpeechCommands, AWindowsRunSaysTheSwitchsCaptionThroughItsAudioOutput) {
    const engine::DiagnosticsCapture log;
    AppContext app(engine::Prefs::inMemory(), std::make_unique<engine::SdlAudio>(),
                   std::make_unique<engine::VirtualClock>(engine::WallClock::TimePoint{}), 1,
                   RunKind::Window);
    auto* speech = dynamic_cast<engine::EspeakSpeech*>(&app.speech());
    ASSERT_NE(speech, nullptr);
    // No screen object is used here, so the test gives the camera its size itself; worldToScreen
    // below converts with it.
    app.tree().camera().setScreenSize(1080, 1920);
    app.tree().loadScreen("ConfigGameSceneZorarured");
    app.tree().runFrame(1.0 / 60);
    engine::Node* toggle = app.tree().findPath("CanvasConfig/ToggleSonido");
    ASSERT_NE(toggle, nullptr);
    const engine::Vec2 at = app.tree().camera().worldToScreen(toggle->position());
    // Down and up at one point make a tap, and a frame follows before the result is looked at.
    app.tree().input().pointerDown(at);
    app.tree().input().pointerUp(at);
    app.tree().runFrame(1.0 / 60);
    EXPECT_TRUE(speech->speaking());
    // On a machine where sound can't be played the log says so, and the test is skipped instead of
    // waiting for an end.
    for (const std::string& line : log.lines())
        if (line.find("no sound") != std::string::npos) GTEST_SKIP() << line;
    // The app's clock is virtual while playback takes real time, so the wait uses the steady
    // clock. The 30 seconds turn a playback that never ends into a failure, not a hang.
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (speech->speaking() && std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_FALSE(speech->speaking()) << "the caption was never heard to its end";
}

}  // namespace
}  // namespace tools
