// The `spoken` script command, and a scripted run through speech and the language chooser.
#include "tools/SpeechCommands.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <sstream>
#include <string>

#include "engine/Speech.h"
#include "engine/backend/headless/HeadlessScreen.h"
#include "i18n/Idioma.h"
#include "tools/AppContext.h"
#include "tools/ScriptRunner.h"

namespace tools {
namespace {

using Json = nlohmann::json;

class SpeechScriptTest : public ::testing::Test {
  protected:
    SpeechScriptTest() { i18n::Idioma::translations().clear(); }
    ~SpeechScriptTest() override { i18n::Idioma::translations().clear(); }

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
    const Json spoken = Json::parse(after)["spoken"];
    EXPECT_EQ(spoken, Json::parse(R"([{"text":"Read aloud","locale":"en-GB"},
                                      {"text":"ไทย","locale":"th-TH"}])"));
    EXPECT_EQ(Json::parse(prefs)["IDIOMA"]["value"], "th");
    EXPECT_EQ(Json::parse(prefs)["sonido"]["value"], 1);
}

TEST_F(SpeechScriptTest, SpokenTakesNoArguments) {
    EXPECT_EQ(run("spoken now\n"), 2);
    EXPECT_EQ(err.str(), "test.script:1: expected \"spoken\"\n");
}

// A run in a window speaks aloud and keeps no record to print.
TEST(SpeechCommands, ARunThatSpeaksAloudHasNothingToPrint) {
    AppContext app(engine::Prefs::inMemory(), std::make_unique<engine::SilentAudio>(),
                   std::make_unique<engine::VirtualClock>(engine::WallClock::TimePoint{}), 1,
                   RunKind::Window);
    std::ostringstream out;
    std::string error;
    EXPECT_FALSE(printSpoken(app, out, error));
    EXPECT_EQ(out.str(), "");
    EXPECT_EQ(error, "spoken: this run speaks aloud and keeps no record");
}

}  // namespace
}  // namespace tools
