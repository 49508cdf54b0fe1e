#pragma once

#include <string>

namespace engine {
class Prefs;
}

namespace spider {

// The Spider mode and statistics in the preference store. The keys are the ones Klondike and
// FreeCell use: a Spider win in mode m counts under the same "win_matches" + m as a Klondike
// win in mode m, so their texts must not change.
class GamePrefSpider {
  public:
    static constexpr int PALS_1 = 0;  // one suit
    static constexpr int PALS_2 = 1;  // two suits
    static constexpr int PALS_4 = 2;  // four suits

    // The current mode under "game_mode"; PALS_1 when none is stored.
    static int getGameMode(const engine::Prefs& prefs);
    static void saveGameMode(engine::Prefs& prefs, int mode);
    // Score, moves and clock text of the last won game.
    static int getPoints(const engine::Prefs& prefs);
    static void savePoints(engine::Prefs& prefs, int points);
    static int getMovements(const engine::Prefs& prefs);
    static void saveMovements(engine::Prefs& prefs, int movements);
    static std::string getTime(const engine::Prefs& prefs);
    static void saveTime(engine::Prefs& prefs, const std::string& time);
    // Games won in `mode`, or in the current mode.
    static int getWinMatches(const engine::Prefs& prefs, int mode);
    static int getWinMatches(const engine::Prefs& prefs);
    static void increaseWinMatches(engine::Prefs& prefs);
    // Best score in `mode`, or in the current mode.
    static int getMaxPoints(const engine::Prefs& prefs, int mode);
    static int getMaxPoints(const engine::Prefs& prefs);
    // Stores `points` as the current mode's best only when it beats the stored best.
    static void saveMaxPoints(engine::Prefs& prefs, int points);
};

}  // namespace spider
