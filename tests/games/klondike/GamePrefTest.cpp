/*
 * Checks what the game's preferences store and return, using an in-memory store that starts empty
 * for every test. Values go in through GamePref and are read back both through it and by their raw
 * keys, so a renamed key fails even if saving and loading still agree. Wins and best scores are
 * kept per mode, with the mode number at the end of the key. The writers take no mode and use the
 * stored one, so saveGameMode has to come before them.
 */
#include "games/klondike/GamePref.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/prefs/Prefs.h"

namespace klondike {
namespace {

class GamePrefTest : public ::testing::Test {
  protected:
    std::unique_ptr<engine::Prefs> prefs = engine::Prefs::inMemory();
};

TEST_F(GamePrefTest, AFreshInstallPlaysPokerOneCardWithNoRecords) {
    EXPECT_EQ(GamePref::getGameMode(*prefs), GamePref::POCKER_1);
    EXPECT_FALSE(GamePref::getIsSpanishCards(*prefs));
    EXPECT_FALSE(GamePref::getIsDestapades3Cartes(*prefs));
    EXPECT_EQ(GamePref::getPoints(*prefs), 0);
    EXPECT_EQ(GamePref::getMovements(*prefs), 0);
    EXPECT_EQ(GamePref::getTime(*prefs), "00:00");
    for (int mode = 0; mode <= 3; ++mode) {
        EXPECT_EQ(GamePref::getWinMatches(*prefs, mode), 0) << mode;
        EXPECT_EQ(GamePref::getMaxPoints(*prefs, mode), 0) << mode;
    }
    EXPECT_TRUE(prefs->entries().empty()) << "reading must store nothing";
}

// The numbers are stored as the current mode and form the end of the record keys, so changing one
// would attach existing records to another mode.
TEST_F(GamePrefTest, ModesAndDecksHaveTheirNumbers) {
    EXPECT_EQ(GamePref::SPANISH_1, 0);
    EXPECT_EQ(GamePref::SPANISH_3, 1);
    EXPECT_EQ(GamePref::POCKER_1, 2);
    EXPECT_EQ(GamePref::POCKER_3, 3);
    EXPECT_EQ(GamePref::CARDS_SPANISH, 1);
    EXPECT_EQ(GamePref::CARDS_POCKER, 2);
}

// The other games read and write the same entries, so the key texts themselves are checked.
TEST_F(GamePrefTest, LastResultAndModeLiveUnderTheSharedKeys) {
    GamePref::saveGameMode(*prefs, GamePref::SPANISH_3);
    GamePref::savePoints(*prefs, 812);
    GamePref::saveMovements(*prefs, 97);
    GamePref::saveTime(*prefs, "12:05");
    // The fallback of -1 differs from every value saved above, so a missing entry cannot pass for
    // a stored one.
    EXPECT_EQ(prefs->getInt("game_mode", -1), 1);
    EXPECT_EQ(prefs->getInt("points", -1), 812);
    EXPECT_EQ(prefs->getInt("movements", -1), 97);
    EXPECT_EQ(prefs->getString("time"), "12:05");
    EXPECT_EQ(GamePref::getGameMode(*prefs), 1);
    EXPECT_EQ(GamePref::getPoints(*prefs), 812);
    EXPECT_EQ(GamePref::getMovements(*prefs), 97);
    EXPECT_EQ(GamePref::getTime(*prefs), "12:05");
}

TEST_F(GamePrefTest, WinsAreCountedUnderTheCurrentModeOnly) {
    // Starting from 4 shows that the count is raised and not restarted: one win makes it 5.
    prefs->setInt("win_matches0", 4);  // as another game of mode 0 would have left it
    GamePref::saveGameMode(*prefs, GamePref::SPANISH_1);
    GamePref::increaseWinMatches(*prefs);
    GamePref::saveGameMode(*prefs, GamePref::POCKER_3);
    GamePref::increaseWinMatches(*prefs);
    GamePref::increaseWinMatches(*prefs);

    EXPECT_EQ(prefs->getInt("win_matches0", -1), 5);
    EXPECT_EQ(prefs->getInt("win_matches3", -1), 2);
    // Mode 2 is what a fresh store reports, so an entry here would mean that a win was counted
    // before the saved mode was looked up.
    EXPECT_FALSE(prefs->hasKey("win_matches2"));
    // Without a mode the getter reads the current one, which is 3 at this point.
    EXPECT_EQ(GamePref::getWinMatches(*prefs), 2);
    EXPECT_EQ(GamePref::getWinMatches(*prefs, 0), 5);
    EXPECT_EQ(GamePref::getWinMatches(*prefs, 1), 0);
}

TEST_F(GamePrefTest, SaveMaxPointsOnlyRaisesTheCurrentModesBest) {
    struct Case {
        int best;
        int score;
        int expected;
    };
    // Covers a score below, equal to and just above the best, then the same around an absent
    // record, where a negative score must not be stored either.
    const Case cases[] = {{500, 450, 500}, {500, 500, 500}, {500, 501, 501},
                          {0, 0, 0},       {0, -20, 0},     {0, 1, 1}};
    for (const Case& c : cases) {
        // Each case starts from an empty store, or the record of the case before would decide the
        // outcome.
        prefs->deleteAll();
        GamePref::saveGameMode(*prefs, GamePref::SPANISH_3);
        // A best of 0 means no entry at all, which lets the last check tell an absent key from a
        // stored 0.
        if (c.best) prefs->setInt("max_points1", c.best);
        prefs->setInt("max_points2", 700);
        GamePref::saveMaxPoints(*prefs, c.score);
        EXPECT_EQ(prefs->getInt("max_points1", 0), c.expected) << c.best << " then " << c.score;
        EXPECT_EQ(GamePref::getMaxPoints(*prefs), c.expected);
        EXPECT_EQ(GamePref::getMaxPoints(*prefs, 2), 700) << "another mode's best is left alone";
        EXPECT_EQ(prefs->hasKey("max_points1"), c.best != 0 || c.expected != 0)
            << "no raise, no write";
    }
}

}  // namespace
}  // namespace klondike
