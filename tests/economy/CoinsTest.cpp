/*
 * Follows the coin balance through starts of the program at chosen local times on one store file:
 * first-run coins, the daily gift, spending, and damaged or extreme stored values. A test calls
 * start(), lets frames pass with run(), and compares the stored balance with the counter on
 * screen. The two differ for a while, because the gift is stored before its coins fly and the
 * counter catches up as they land. Starting again closes the previous program first, so the next
 * one sees what reached the file.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "app/Logs.h"
#include "app/Util.h"
#include "design/CoinDesign.h"
#include "economy/CoinEffect.h"
#include "economy/CoinsHelper.h"
#include "economy/DailyCoinsManager.h"
#include "economy/DayTicks.h"
#include "engine/Diagnostics.h"
#include "engine/SceneTree.h"
#include "engine/ui/Text.h"
#include "tools/AppContext.h"
#include "tools/CommandLine.h"

namespace economy {
namespace {

using tools::AppContext;

// Shows a toast as soon as it exists, before anything else on its screen.
class ToastFirst : public engine::ComponentOf<ToastFirst> {
  protected:
    void created() override { app::Util::showToast(*this, "busy", 10); }
};

constexpr char kMenu[] = "MainSceneZorarured";
constexpr char kElsewhere[] = "ConfigGameSceneZorarured";

// Starts of the program on one store kept in a file, each at a given local time, on the first
// screen that carries the coin counter and the daily gift: the main menu.
class Coins : public testing::Test {
  protected:
    void SetUp() override { std::filesystem::remove(store_); }
    void TearDown() override {
        // Closes the store before its files go; -wal and -shm are the files SQLite keeps beside a
        // database in write-ahead mode.
        app_.reset();
        for (const char* end : {"", "-wal", "-shm"}) std::filesystem::remove(store_.string() + end);
        app::Logs::isDebug = true;
    }

    AppContext& start(const std::string& localTime, const std::string& screen = kMenu,
                      const std::function<void(engine::SceneTree&)>& addScreens = {}) {
        // Without this line the new program would open the store while the old one still held it,
        // since the assignment below destroys the old one after the new one is built.
        app_.reset();
        app_ = AppContext::headless(1, engine::Prefs::openFile(store_),
                                    *tools::parseLocalTime(localTime));
        if (addScreens) addScreens(app_->tree());
        app_->tree().loadScreenNow(screen);
        // A frame of no length: the screen gets its first update, and later run() calls count from
        // zero.
        app_->tree().runFrame(0);
        return *app_;
    }
    void run(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i)
            app_->tree().runFrame(1.0 / 60);
    }
    void leave() {
        app_->tree().loadScreen(kElsewhere);
        run(0.1);
    }
    int balance() { return CoinsHelper::getCoins(app_->prefs()); }
    std::string counter() {
        return app_->tree()
            .findPath("CanvasMenu/CoinsCounter/TextCoins")
            ->getComponent<engine::ui::Text>()
            ->text();
    }
    bool dailyToastShown() {
        for (engine::Node* n : app_->tree().findAllByTag("Toast"))
            if (n->name() == "CanvasToastDailyCoins") return true;
        return false;
    }
    std::string dailyKey() { return app_->prefs().getString(DailyCoinsManager::kKey, "0"); }

    // Lines of the runs (a toast refused, say) stay out of the test's output.
    engine::DiagnosticsCapture quiet_;
    // Process id and test name keep the stores of tests running side by side apart.
    const std::filesystem::path store_ =
        std::filesystem::temp_directory_path() /
        ("coins-" + std::to_string(::getpid()) + "-" +
         testing::UnitTest::GetInstance()->current_test_info()->name() + ".db");
    std::unique_ptr<AppContext> app_;
};

TEST_F(Coins, AFirstStartGives250AtOnceAndTheDailyTenFlyIn) {
    start("2026-12-24T10:00:00");
    // Both gifts are stored before anything flies; the counter shows the ten as they land.
    EXPECT_EQ(balance(), 260);
    EXPECT_EQ(app_->prefs().getInt("firts_time_coins_1"), 1);
    EXPECT_TRUE(dailyToastShown());
    // The day is kept as 100 ns ticks from 1 January of year 1: 739973 days of 864000000000 ticks
    // each. The 25th is one such step higher, 639337536000000000.
    EXPECT_EQ(dailyKey(), "639336672000000000");
    EXPECT_EQ(counter(), "250");
    run(1.0);
    EXPECT_EQ(counter(), "250");  // the first coin leaves the bag after a second
    // At 1.9 s some of the ten coins have landed and some have not, so the counter lies strictly
    // between 250 and 260. The 2.1 s further down make 4 s in all, enough for the flight and the
    // toast to end.
    run(0.9);
    const int shown = std::stoi(counter());
    EXPECT_GT(shown, 250);
    EXPECT_LT(shown, 260);
    run(2.1);
    EXPECT_EQ(balance(), 260);
    EXPECT_EQ(counter(), "260");
    EXPECT_FALSE(dailyToastShown());
    leave();
    EXPECT_EQ(balance(), 260);
}

TEST_F(Coins, TheGiftComesOncePerLocalDay) {
    start("2026-12-24T10:00:00");
    run(4);
    start("2026-12-24T10:01:00");
    EXPECT_FALSE(dailyToastShown());
    run(4);
    EXPECT_EQ(balance(), 260);
    EXPECT_EQ(counter(), "260");
    // Just 14 hours after the first gift, but another date: the local calendar day counts, not 24
    // hours passed.
    start("2026-12-25T00:01:00");
    EXPECT_TRUE(dailyToastShown());
    run(4);
    EXPECT_EQ(balance(), 270);
    EXPECT_EQ(counter(), "270");
}

TEST_F(Coins, AClockMovedBackGivesNothingAndKeepsTheStoredDay) {
    start("2026-12-24T10:00:00");
    run(4);
    const std::string day = dailyKey();
    start("2026-12-23T18:00:00");
    run(4);
    EXPECT_EQ(balance(), 260);
    // Were the earlier day stored, setting the clock forward to the 24th again would pay that
    // day's gift twice.
    EXPECT_EQ(dailyKey(), day);
}

TEST_F(Coins, MidnightPassingInOneRunMakesANewDay) {
    // The 4 s run past midnight on the open screen, and that alone pays nothing; the gift of the
    // 25th comes when the menu loads again.
    start("2026-12-24T23:59:57");
    run(4);
    EXPECT_EQ(balance(), 260);
    app_->tree().loadScreen(kMenu);
    run(4);
    EXPECT_EQ(balance(), 270);
    EXPECT_EQ(dailyKey(), "639337536000000000");
}

// Leaving while coins are still in the air: they were credited before they flew.
TEST_F(Coins, LeavingMidFlightStillEndsExactlyTenHigher) {
    start("2026-12-24T10:00:00");
    run(1.5);
    EXPECT_GT(std::stoi(counter()), 250);
    EXPECT_LT(std::stoi(counter()), 260);
    EXPECT_EQ(balance(), 260);
    leave();
    EXPECT_EQ(balance(), 260);

    start("2026-12-25T09:00:00");
    run(1.5);
    EXPECT_LT(std::stoi(counter()), 270);
    leave();
    EXPECT_EQ(balance(), 270);
    run(3);
    EXPECT_EQ(balance(), 270);
    app_->tree().loadScreen(kMenu);
    run(0.1);
    EXPECT_EQ(counter(), "270") << "nothing is held back on the next screen's counter";
}

// A screen on which a toast is up before the gift is due: no second toast and no flight; the
// day and the ten coins are stored at once.
TEST_F(Coins, AToastAlreadyShownDefersTheGiftToTheScreensEnd) {
    start("2026-12-24T10:00:00");
    run(4);
    start("2026-12-25T10:00:00", "Busy", [](engine::SceneTree& tree) {
        tree.registerScreen("Busy", [](engine::SceneTree&, engine::Node& root) {
            // Created before the screen's own node, so the toast is up by the time the daily gift
            // is due.
            root.createChild("First").addComponent<ToastFirst>();
            engine::Node& screen = root.createChild("Screen");
            CoinsHelper& coins = design::coinCounter(screen, {0, 0, 0});
            screen.addComponent<DailyCoinsManager>().coinsUpMeter = &coins.TextCoins->node();
        });
    });
    EXPECT_FALSE(dailyToastShown());
    EXPECT_EQ(dailyKey(), "639337536000000000");
    // Compared right after start(), with no time passed: the counter below already shows 270
    // because no coins fly to bring it there, whereas a normal gift starts from the old figure.
    EXPECT_EQ(balance(), 270);
    EXPECT_EQ(app_->tree()
                  .findPath("Screen/CoinsCounter/TextCoins")
                  ->getComponent<engine::ui::Text>()
                  ->text(),
              "270");
    run(4);
    leave();
    EXPECT_EQ(balance(), 270);
}

TEST_F(Coins, AStoredDayThatDoesNotParseCountsAsNever) {
    start("2026-12-24T10:00:00");
    run(4);
    // Written while the program runs and read by the next start. With the day lost, the same date
    // pays again, 260 + 10 = 270, and today's ticks replace the text.
    app_->prefs().setString(DailyCoinsManager::kKey, "not a day");
    engine::DiagnosticsCapture log;
    start("2026-12-24T11:00:00");
    run(4);
    EXPECT_EQ(balance(), 270);
    EXPECT_EQ(dailyKey(), "639336672000000000");
    bool warned = false;
    for (const auto& line : log.lines()) warned |= line.find("not a day") != std::string::npos;
    EXPECT_TRUE(warned);
}

TEST_F(Coins, OnlyPositiveAmountsAreAddedAndSpendingHasNoFloor) {
    start("2026-12-24T10:00:00");
    run(4);
    engine::Prefs& prefs = app_->prefs();
    // A marker instead of a number: if it is still there, the calls with 0 and -5 left the counter
    // alone, not just the balance.
    CoinsHelper::textCoinsStatic->setText("untouched");
    CoinsHelper::upCoins(prefs, 0);
    CoinsHelper::upCoins(prefs, -5);
    EXPECT_EQ(balance(), 260);
    EXPECT_EQ(counter(), "untouched");

    auto& mb = *app_->tree().findByName("CanvasMenu")->getComponent<CoinsHelper>();
    // The overload that takes the component shows a toast even for 0. The daily toast has gone by
    // now, so exactly one is found.
    CoinsHelper::upCoins(mb, 0);
    auto toasts = app_->tree().findAllByTag("Toast");
    ASSERT_EQ(toasts.size(), 1u);
    EXPECT_EQ(toasts[0]->find("Toast/TextToast")->getComponent<engine::ui::Text>()->text(), "+ 0");

    CoinsHelper::downCoins(prefs, 300);
    EXPECT_EQ(balance(), -40);
    EXPECT_EQ(counter(), "-40");
    EXPECT_FALSE(CoinsHelper::haveCoins(prefs, 1));
}

TEST_F(Coins, TheCounterOfAScreenThatIsGoneIsLeftAlone) {
    start("2026-12-24T10:00:00");
    run(4);
    leave();
    // The static reference is empty once its screen has gone, so the upCoins below stores 265
    // without writing to a text that no longer exists.
    EXPECT_FALSE(CoinsHelper::textCoinsStatic);
    CoinsHelper::upCoins(app_->prefs(), 5);
    app_->tree().loadScreen(kMenu);
    run(0.1);
    EXPECT_EQ(counter(), "265");
}

// Stored values no run of ours writes: a day outside the calendar counts as never (said once),
// and a balance at the top of the range stops there instead of wrapping.
TEST_F(Coins, HostileStoredValuesNeitherOverflowNorStopTheGift) {
    // Day 0 is readable and means never, so those rows test the balance alone: 10 coins on kMax -
    // 3 would pass the top by 7. The other days lie before or after the calendar.
    constexpr int kMax = std::numeric_limits<int>::max();
    const struct {
        const char* day;
        int balance;
        int after;
    } cases[] = {
        {"-9223372036854775808", 100, 110},
        {"-8600000000000000000", 100, 110},
        {"-1", 100, 110},
        {"9223372036854775807", 100, 110},
        {"3155378976000000000", 100, 110},  // 10000-01-01
        {"0", kMax - 3, kMax},
        {"0", kMax, kMax},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.day) + " " + std::to_string(c.balance));
        app_.reset();
        for (const char* end : {"", "-wal", "-shm"}) std::filesystem::remove(store_.string() + end);
        {
            // The block closes this store before start() opens it. The first-run mark is set so
            // that its 250 coins stay out of the sums: 100 becomes 110, not 360.
            auto prefs = engine::Prefs::openFile(store_);
            prefs->setInt("firts_time_coins_1", 1);
            prefs->setInt(CoinsHelper::gameCoins, c.balance);
            prefs->setString(DailyCoinsManager::kKey, c.day);
        }
        engine::DiagnosticsCapture log;
        start("2026-12-24T10:00:00");
        run(4);
        EXPECT_EQ(balance(), c.after);
        EXPECT_EQ(counter(), std::to_string(c.after));
        EXPECT_EQ(dailyKey(), "639336672000000000");
        const bool unreadable = std::string(c.day) != "0";
        EXPECT_EQ(log.lines().size(), unreadable ? 1u : 0u) << testing::PrintToString(log.lines());
        // Stored as today now: not again on the same day.
        start("2026-12-24T12:00:00");
        run(4);
        EXPECT_EQ(balance(), c.after);
    }
}

TEST(CoinsSum, TheBalanceStopsAtTheEndsOfTheRange) {
    constexpr int kMax = std::numeric_limits<int>::max(), kMin = std::numeric_limits<int>::min();
    const struct {
        int balance;
        long long coins;
        int sum;
    } cases[] = {{5, 3, 8},          {kMax - 3, 10, kMax},
                 {kMax, kMax, kMax}, {kMin + 1, -5, kMin},
                 {-40, -300, -340},  {kMin, -1LL * kMax, kMin}};
    for (const auto& c : cases)
        EXPECT_EQ(CoinsHelper::saturatedSum(c.balance, c.coins), c.sum)
            << c.balance << " + " << c.coins;
    auto prefs = engine::Prefs::inMemory();
    // kMin + 2 less 10 would pass the bottom by 8, so this shows that downCoins stops there too,
    // not just the sum itself.
    CoinsHelper::saveCoins(*prefs, kMin + 2);
    CoinsHelper::downCoins(*prefs, 10);
    EXPECT_EQ(CoinsHelper::getCoins(*prefs), kMin);
}

// A bit flipped in a key's name, as a damaged disk might: the first-run coins are not paid
// again while either their mark or the balance they went to is still there.
TEST_F(Coins, AKeyRenamedByDamageDoesNotPayTheFirstRunCoinsAgain) {
    // With the mark gone, the balance of 260 still proves that the first run happened. With the
    // balance gone, the mark does: the balance reads 0, not 250, and the stored day keeps today's
    // ten from coming again.
    const struct {
        const char* key;
        const char* flipped;
        int after;
    } cases[] = {
        {"firts_time_coins_1", "firts_time_coins_3", 260},
        {"game_coins", "game_coims", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        app_.reset();
        for (const char* end : {"", "-wal", "-shm"}) std::filesystem::remove(store_.string() + end);
        start("2026-12-24T10:00:00");
        run(4);
        ASSERT_EQ(balance(), 260);
        app_.reset();
        {
            sqlite3* raw = nullptr;
            ASSERT_EQ(sqlite3_open(store_.c_str(), &raw), SQLITE_OK);
            const std::string sql = std::string("UPDATE prefs SET key = '") + c.flipped +
                                    "' WHERE key = '" + c.key + "'";
            EXPECT_EQ(sqlite3_exec(raw, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
            // An UPDATE that matches no row also returns SQLITE_OK; the count proves that the key
            // was really renamed.
            EXPECT_EQ(sqlite3_changes(raw), 1);
            sqlite3_close(raw);
        }
        start("2026-12-24T11:00:00");
        run(4);
        EXPECT_EQ(balance(), c.after);
    }
}

// The number goes down by one and is written without spaces, so " + 3 " becomes "+2"; at zero the
// label is empty rather than "+0".
TEST(CoinEffect, ThePlusLabelCountsDownToEmpty) {
    const struct {
        const char* before;
        const char* after;
    } cases[] = {{"+10", "+9"}, {"+2", "+1"}, {"+1", ""}, {" + 3 ", "+2"}};
    for (const auto& c : cases) EXPECT_EQ(CoinEffect::countedDown(c.before), c.after) << c.before;
}

}  // namespace
}  // namespace economy
