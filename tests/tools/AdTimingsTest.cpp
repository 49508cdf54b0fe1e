// The local network's timings as the deployment settings give them.
#include "tools/AdTimings.h"

#include <gtest/gtest.h>

#include "app/DeploymentSettings.h"

namespace tools {
namespace {

// Turns settings text into timings and compares them with a literal or the built-in defaults, so
// that a word or a negative number in one key leaves that timing alone and does not disturb the
// others.
TEST(AdTimings, ComeFromTheSettingsAndABadValueKeepsTheDefault) {
    const auto t =
        localAdTimings(app::DeploymentSettings::parse("localAdReadySeconds = 0.5\n"
                                                      "localAdCloseAfterSeconds = soon\n"
                                                      "localAdRewardedSeconds = -4\n"));
    EXPECT_DOUBLE_EQ(t.readyAfter, 0.5);
    const engine::LocalVideoNetwork::Timings defaults;
    EXPECT_DOUBLE_EQ(t.play.closeAfter, defaults.play.closeAfter);
    EXPECT_DOUBLE_EQ(t.play.rewardedLength, defaults.play.rewardedLength);
}

TEST(AdTimings, TheShippedSettingsNameEveryTiming) {
    const auto settings = app::DeploymentSettings::load(APP_ASSETS_DIR "/deployment.ini");
    // Asks for the presence of the keys; their values are not looked at here.
    for (const char* key :
         {"localAdReadySeconds", "localAdCloseAfterSeconds", "localAdRewardedSeconds"})
        EXPECT_TRUE(settings.has(key)) << key;
}

}  // namespace
}  // namespace tools
