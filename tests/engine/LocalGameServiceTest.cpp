// The desktop's game service: sign-in, its own file, scores with dates, achievements and steps,
// and answers that come only when the frame loop delivers them.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/Diagnostics.h"
#include "engine/clock/WallClock.h"
#include "engine/gameservice/LocalGameService.h"

namespace engine::test {
namespace {

namespace fs = std::filesystem;

// One score board, one achievement unlocked at once (0 steps) and one that needs five steps.
GameServiceConfig config() {
    return {{"LB"}, {{"ONE", 0}, {"FIVE", 5}}};
}

class LocalGameServiceTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dir = fs::temp_directory_path() /
              ("gs-test-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
               "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A run that was broken off may have left the folder behind; old scores in it would change
        // the results.
        fs::remove_all(dir);
        fs::create_directories(dir);
        reopen();
    }
    void TearDown() override {
        // The service lets go of its file before the folder is deleted.
        service.reset();
        fs::remove_all(dir);
    }
    void reopen() {
        // Destroyed first, because the new service opens the same file and would otherwise be
        // built while the old one still holds it.
        service.reset();
        service = std::make_unique<LocalGameService>(config(), (dir / "gs.sqlite").string(), clock);
    }
    // Signs in and delivers the answer.
    void signIn() {
        service->signIn(nullptr);
        service->deliverPending();
    }
    // Answers of every call made through `record`, once delivered.
    GameService::Done record() {
        // Answers are stored in the order of delivery. The callback keeps a pointer to the
        // fixture.
        return [this](bool ok) { answers.push_back(ok); };
    }

    fs::path dir;
    // A fixed start makes the dates independent of the day of the run. Declared before the
    // service, so it is destroyed after it.
    VirtualClock clock{std::chrono::system_clock::from_time_t(1'800'000'000)};
    std::unique_ptr<LocalGameService> service;
    std::vector<bool> answers;
};

TEST_F(LocalGameServiceTest, SignInSucceedsAsTheDesktopUserAndAnswersLater) {
    bool answered = false;
    service->signIn([&](bool ok) { answered = ok; });
    // Callers rely on this order: a callback runs from deliverPending, after signIn has returned.
    EXPECT_FALSE(answered) << "never inside the call";
    service->deliverPending();
    EXPECT_TRUE(answered);
    EXPECT_TRUE(service->isSignedIn());
    EXPECT_EQ(service->playerName(), LocalGameService::desktopUserName());
    EXPECT_FALSE(service->playerName().empty());

    service->setPlayerName("Ada");
    // A new service on the same file has only the stored name to go by, so "Ada" must have been
    // written to disk.
    reopen();
    signIn();
    EXPECT_EQ(service->playerName(), "Ada") << "a chosen name is kept";
}

TEST_F(LocalGameServiceTest, ScoresAreKeptWithDatesInAFileOfItsOwnInWalMode) {
    signIn();
    // Reported neither rising nor falling, so the expected order of 450, 300, 120 can come only
    // from sorting.
    for (int s : {120, 450, 300}) {
        service->reportScore(s, "LB", record());
        // An hour between reports gives each its own date, which the comparison of dates below
        // needs.
        clock.advance(3600);
    }
    reopen();
    // Read without signing in again: the scores in the file are available to a signed-out player
    // too.
    const auto top = service->topScores("LB", 10);
    ASSERT_EQ(top.size(), 3u);
    EXPECT_EQ(top[0].score, 450);
    EXPECT_EQ(top[1].score, 300);
    EXPECT_EQ(top[2].score, 120);
    // The mark follows the time of the report, not the rank: 300 came last but is second.
    EXPECT_TRUE(top[1].latest) << "the most recent report";
    EXPECT_FALSE(top[0].latest);
    EXPECT_EQ(top[0].date.size(), 16u) << top[0].date;
    EXPECT_NE(top[0].date, top[1].date);

    // Opens the file on a connection of its own. WAL mode is stored in the database file, so a
    // second connection sees it as well.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((dir / "gs.sqlite").string().c_str(), &db), SQLITE_OK);
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(db, "PRAGMA journal_mode", -1, &stmt, nullptr);
    ASSERT_EQ(sqlite3_step(stmt), SQLITE_ROW);
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)), "wal");
    sqlite3_finalize(stmt);
    sqlite3_close(db);
}

TEST_F(LocalGameServiceTest, TheTopTenAreTheBestTen) {
    signIn();
    // Scores from 10 to 120 are reported; the best ten end at 30, so 20 and 10 drop out.
    for (int s = 1; s <= 12; ++s) service->reportScore(s * 10, "LB", nullptr);
    const auto top = service->topScores("LB", 10);
    ASSERT_EQ(top.size(), 10u);
    EXPECT_EQ(top.front().score, 120);
    EXPECT_EQ(top.back().score, 30);
}

TEST_F(LocalGameServiceTest, FiveStepsUnlockTheIncrementalOneAndNoMoreAreCounted) {
    signIn();
    // Five steps unlock it. The last two are still answered true, but the count stays at 5.
    for (int i = 0; i < 7; ++i) service->incrementAchievement("FIVE", 1, record());
    service->reportProgress("ONE", 100.0, record());
    service->deliverPending();
    // Seven increments and one full report make eight answers.
    EXPECT_EQ(answers, std::vector<bool>(8, true));
    const auto all = service->achievements();
    ASSERT_EQ(all.size(), 2u);
    // The list follows the order of the configuration: "ONE" first, then "FIVE".
    EXPECT_TRUE(all[0].unlocked);
    EXPECT_FALSE(all[0].unlockedDate.empty());
    EXPECT_EQ(all[1].steps, 5);
    EXPECT_EQ(all[1].totalSteps, 5);
    EXPECT_TRUE(all[1].unlocked);
}

TEST_F(LocalGameServiceTest, WhatTheServiceCannotTakeIsLostAndAnsweredFalse) {
    // Signing in later does not make up for this call: the board is still empty at the end.
    service->reportScore(10, "LB", record());  // signed out
    service->incrementAchievement("FIVE", 1, record());
    signIn();
    service->reportScore(10, "NO_SUCH_BOARD", record());
    service->reportProgress("NO_SUCH_ACHIEVEMENT", 100, record());
    service->incrementAchievement("ONE", 1, record());  // not incremental
    service->deliverPending();
    // Two calls while signed out and three with unsuitable names make five refusals; each still
    // gets an answer.
    EXPECT_EQ(answers, std::vector<bool>(5, false));
    EXPECT_TRUE(service->topScores("LB", 10).empty());
    for (const auto& a : service->achievements()) EXPECT_EQ(a.steps, 0) << a.id;
}

TEST_F(LocalGameServiceTest, AnUnusableFileLeavesTheServiceWorkingInMemory) {
    // A folder bearing the name of the file cannot be opened as a database.
    fs::create_directories(dir / "folder.sqlite");
    DiagnosticsCapture diagnostics;
    LocalGameService s(config(), (dir / "folder.sqlite").string(), clock);
    s.signIn(nullptr);
    s.deliverPending();
    s.reportScore(7, "LB", nullptr);
    ASSERT_EQ(s.topScores("LB", 1).size(), 1u);
    // Exactly one warning, although the service is used several times after the failure.
    ASSERT_EQ(diagnostics.lines().size(), 1u);
    EXPECT_NE(diagnostics.lines()[0].find("cannot be used"), std::string::npos);
}

}  // namespace
}  // namespace engine::test
