/*
 * Checks when the rate prompt appears and what its buttons change. Every load of the screen counts
 * as a start, and the prompt needs eight of them and two days since the first, whose time is kept
 * in the preferences. The notification dialog takes precedence through the shared flag shaMostrat.
 * The virtual clock lets a test place starts days apart without waiting.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "dialogs/DialogRateUs.h"
#include "engine/Diagnostics.h"
#include "tests/dialogs/DialogFixture.h"

namespace dialogs::test {
namespace {

const std::string kRateNow = std::string(kRate) + "/ImageBackground/Buttons/ButtonRateNow";
const std::string kNoThanks = std::string(kRate) + "/ImageBackground/Buttons/ButtonNoThanks";

// Starts at a whole multiple of 128 seconds, so the stored float holds it exactly.
class RatePrompt : public DialogFixture {
  protected:
    RatePrompt() {
        // This start time is 1,792,000,000 seconds. Between 2^30 and 2^31 a float can hold only
        // multiples of 128, so another start could be rounded by up to 64 seconds and shift the
        // two-day limit.
        clock = engine::VirtualClock(engine::WallClock::TimePoint{} +
                                     std::chrono::seconds(128LL * 14'000'000));
        // The notification dialog has been created before and has nothing to show.
        prefs->setInt(DialogNotification::kFirstTimeOpenApp, 1);
    }
    // `count` counted starts, the clock moving by `apart` seconds before each but the first.
    void starts(int count, double apart = 0) {
        for (int i = 0; i < count; ++i) {
            if (i > 0) clock.advance(apart);
            load();
        }
    }
};

struct StartsCase {
    std::string name;
    int starts;
    double secondsApart;
    bool shown;
};
void PrintTo(const StartsCase& c, std::ostream* os) {
    *os << c.name;
}

class RateStarts : public RatePrompt, public ::testing::WithParamInterface<StartsCase> {};

TEST_P(RateStarts, PromptNeedsEightStartsOverTwoDays) {
    starts(GetParam().starts, GetParam().secondsApart);
    EXPECT_EQ(shown(kRate), GetParam().shown);
    // The counter rises whether or not the prompt is shown.
    EXPECT_EQ(prefs->getInt(DialogRateUs::kLaunchCount), GetParam().starts);
}

// With n starts there are n - 1 gaps. Eight starts a minute apart span just 420 seconds; seven
// starts a day apart span six days but lack one start. In the case just before two days the sum is
// 172,600 seconds, 200 short of the limit and thus more than the float's step of 128. Ten starts
// 28,800 seconds apart cover 259,200 seconds, or three days.
INSTANTIATE_TEST_SUITE_P(
    Launches, RateStarts,
    ::testing::Values(StartsCase{"EighthOnTheFirstDay", 8, 60, false},
                      StartsCase{"SeventhAfterAWeek", 7, 86400, false},
                      // 7 gaps of 172800 / 7 seconds: the eighth start is exactly two days on.
                      StartsCase{"EighthExactlyTwoDaysOn", 8, 172800.0 / 7, true},
                      StartsCase{"EighthJustBeforeTwoDays", 8, 172600.0 / 7, false},
                      StartsCase{"TenthAfterThreeDays", 10, 28800, true}),
    [](const auto& info) { return info.param.name; });

TEST_F(RatePrompt, FirstStartIsStoredAsAFloatOfSeconds) {
    load();
    EXPECT_EQ(prefs->getFloat(DialogRateUs::kFirstLaunch), 128.0f * 14'000'000);
    clock.advance(86400 * 3);
    load();
    EXPECT_EQ(prefs->getFloat(DialogRateUs::kFirstLaunch), 128.0f * 14'000'000) << "kept";
}

TEST_F(RatePrompt, NoThanksCountsAgainFromZero) {
    starts(9, 86400);
    ASSERT_TRUE(shown(kRate));
    click(kNoThanks);
    EXPECT_FALSE(shown(kRate));
    EXPECT_EQ(prefs->getInt(DialogRateUs::kLaunchCount), 0);
    // The clock does not move after the click, yet the eighth new start shows the prompt. So only
    // the counter goes back to zero, and the two days are still measured from the original first
    // start.
    starts(7);
    EXPECT_FALSE(shown(kRate));
    load();
    EXPECT_TRUE(shown(kRate)) << "the eighth counted start after it";
}

TEST_F(RatePrompt, RateNowOpensTheStoreAndEndsTheCounting) {
    device.setPlatform(engine::PlatformKind::Android);
    starts(8, 86400);
    ASSERT_TRUE(shown(kRate));
    click(kRateNow);
    EXPECT_FALSE(shown(kRate));
    EXPECT_EQ(prefs->getInt(DialogRateUs::kDontShowAgain), 1);
    EXPECT_THAT(urlsOpened(),
                ::testing::ElementsAre("market://details?id=org.cardtable.solitaire"));
    // Ten more starts over many days would satisfy both conditions again, but kDontShowAgain stops
    // the prompt and the counting, which stays at 8.
    starts(10, 86400);
    EXPECT_FALSE(shown(kRate));
    EXPECT_EQ(prefs->getInt(DialogRateUs::kLaunchCount), 8) << "no longer raised";
}

TEST_F(RatePrompt, DueNotificationWinsOverDuePrompt) {
    starts(7, 86400);
    // The record is stored after seven starts, so the eighth makes both dialogs due at once. The
    // ninth load has the message paused for the day and the prompt gets its turn.
    storeRecord("5;5;p;Hello;;");
    load();
    EXPECT_TRUE(shown(kNotification));
    EXPECT_FALSE(shown(kRate));
    EXPECT_EQ(prefs->getInt(DialogRateUs::kLaunchCount), 8) << "the start still counts";
    click(std::string(kPanel) + "Buttons2/Button1");  // "close": nothing more today
    load();
    EXPECT_FALSE(shown(kNotification));
    EXPECT_TRUE(shown(kRate));
}

TEST_F(RatePrompt, FlagFromEarlierInTheRunHoldsItBackWithoutANotificationDialog) {
    tree.registerScreen("RateOnly", [](engine::SceneTree&, engine::Node& root) {
        design::addDialogs(root);
        // Without the notification dialog nothing on this screen writes shaMostrat, so the prompt
        // sees exactly the value set by the test. The flag is static and survives from one load to
        // the next.
        root.find("DialogsLibrary/DialogNotification")->destroy();
    });
    starts(8, 86400);
    DialogNotification::shaMostrat = true;
    load("RateOnly");
    EXPECT_FALSE(shown(kRate));
    DialogNotification::shaMostrat = false;
    load("RateOnly");
    EXPECT_TRUE(shown(kRate));
}

}  // namespace
}  // namespace dialogs::test
