/*
 * Checks how deployment settings are parsed from a file, which file is picked by default, and that
 * the shipped file has the values AppParams needs. Parsing is tested against a fixture with exact
 * contents and warnings. The default path depends on an environment variable, so the tests that
 * touch it must cope with one already set in the caller's shell.
 */
#include "app/DeploymentSettings.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/AppParams.h"
#include "engine/Diagnostics.h"

namespace app {
namespace {

using ::testing::ElementsAre;

const std::filesystem::path kFixture =
    std::filesystem::path(TEST_FIXTURES_DIR) / "app" / "deployment.ini";

TEST(DeploymentSettings, ReadsKeyValueLinesAndSkipsTheRest) {
    engine::DiagnosticsCapture cap;
    const DeploymentSettings s = DeploymentSettings::load(kFixture);
    const std::map<std::string, std::string, std::less<>> expected = {
        {"admobAndroidSmallid", "unit/1"},
        {"spaced key", "spaced value"},
        {"url", "https://host.example/second?x=1#top"},  // the later line wins
        {"empty", ""},
    };
    EXPECT_EQ(s.entries(), expected);
    // The 8 and 9 are positions in the fixture itself, so adding or removing a line above them
    // there changes these expectations.
    EXPECT_THAT(cap.lines(),
                ElementsAre("warning: " + kFixture.string() + ":8: not a `key = value` line",
                            "warning: " + kFixture.string() + ":9: not a `key = value` line"));
    // has() is what tells a key with an empty value from an absent one, because get() answers an
    // empty string for the absent key too.
    EXPECT_TRUE(s.has("empty"));
    EXPECT_FALSE(s.has("absent"));
    EXPECT_EQ(s.get("absent"), "");
}

TEST(DeploymentSettings, MissingFileGivesNoSettings) {
    engine::DiagnosticsCapture cap;
    const auto absent = kFixture.parent_path() / "absent.ini";
    const DeploymentSettings s = DeploymentSettings::load(absent);
    EXPECT_THAT(cap.lines(),
                ElementsAre("warning: deployment settings: cannot read " + absent.string()));
    EXPECT_TRUE(s.entries().empty());
}

TEST(DeploymentSettings, EnvironmentOverridesTheBuiltInFile) {
    const char* saved = std::getenv(DeploymentSettings::kEnvironmentVariable);
    // Copied before setenv runs, since changing the variable may invalidate the pointer getenv
    // returned.
    const std::string restore = saved ? saved : "";
    setenv(DeploymentSettings::kEnvironmentVariable, kFixture.c_str(), 1);
    EXPECT_EQ(DeploymentSettings::defaultPath(), kFixture);
    unsetenv(DeploymentSettings::kEnvironmentVariable);
    EXPECT_EQ(DeploymentSettings::defaultPath().filename(), "deployment.ini");
    EXPECT_TRUE(std::filesystem::exists(DeploymentSettings::defaultPath()));
    // Nothing to do when the variable was unset at the start: the unsetenv above has already put
    // that state back.
    if (saved) setenv(DeploymentSettings::kEnvironmentVariable, restore.c_str(), 1);
}

TEST(DeploymentSettings, ShippedFileSetsEveryIdentifierTheParametersRead) {
    const DeploymentSettings shipped =
        DeploymentSettings::load(std::filesystem::path(APP_ASSETS_DIR) / "deployment.ini");
    // An absent key also reads as empty, so this one check catches both a missing line and a blank
    // value.
    for (const char* key :
         {"appPackage", "admobAndroidIdentifier", "admobAndroidSmallid", "admobAndroidFullid",
          "admobIphoneSmallid", "admobIphoneFullid", "gameId", "gameIdStatic"})
        EXPECT_FALSE(shipped.get(key).empty()) << key;
    // The parameters read this run's file: the shipped one unless the environment names another.
    if (!std::getenv(DeploymentSettings::kEnvironmentVariable)) {
        EXPECT_EQ(AppParams::admobAndroidSmallid(), shipped.get("admobAndroidSmallid"));
        EXPECT_EQ(AppParams::gameId(), shipped.get("gameId"));
    }
}

}  // namespace
}  // namespace app
