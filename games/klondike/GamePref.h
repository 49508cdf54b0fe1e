#pragma once

#include <string>

namespace engine {
class Prefs;
}

namespace klondike {

// The Klondike play choices, mode and statistics in the preference store. Booleans are the
// integers 1 and 0; a value reads true exactly when it is 1. The statistics keys are shared
// with FreeCell and Spider, so their texts must not change.
class GamePref {
  public:
    // Klondike modes: deck and cards turned per tap.
    static constexpr int SPANISH_1 = 0;
    static constexpr int SPANISH_3 = 1;
    static constexpr int POCKER_1 = 2;
    static constexpr int POCKER_3 = 3;
    // The two decks.
    static constexpr int CARDS_SPANISH = 1;
    static constexpr int CARDS_POCKER = 2;

    static bool getIsSpanishCards(const engine::Prefs& prefs);
    static void saveIsSpanishCards(engine::Prefs& prefs, bool on);
    static bool getIsDestapades3Cartes(const engine::Prefs& prefs);
    static void saveIsDestapades3Cartes(engine::Prefs& prefs, bool on);
    static bool getIsEasyMovements(const engine::Prefs& prefs);
    static void saveIsEasyMovements(engine::Prefs& prefs, bool on);

    // The current mode under "game_mode"; POCKER_1 when none is stored.
    static int getGameMode(const engine::Prefs& prefs);
    static void saveGameMode(engine::Prefs& prefs, int mode);
    // Score of the last won game ("points").
    static int getPoints(const engine::Prefs& prefs);
    static void savePoints(engine::Prefs& prefs, int points);
    // Move count of the last won game ("movements").
    static int getMovements(const engine::Prefs& prefs);
    static void saveMovements(engine::Prefs& prefs, int movements);
    // Clock text of the last won game ("time"); "00:00" when none is stored.
    static std::string getTime(const engine::Prefs& prefs);
    static void saveTime(engine::Prefs& prefs, const std::string& time);
    // Games won in `mode` ("win_matches" + mode).
    static int getWinMatches(const engine::Prefs& prefs, int mode);
    // Games won in the current mode.
    static int getWinMatches(const engine::Prefs& prefs);
    // Counts one more win in the current mode.
    static void increaseWinMatches(engine::Prefs& prefs);
    // Best score in `mode` ("max_points" + mode).
    static int getMaxPoints(const engine::Prefs& prefs, int mode);
    // Best score in the current mode.
    static int getMaxPoints(const engine::Prefs& prefs);
    // Stores `points` as the current mode's best only when it beats the stored best.
    static void saveMaxPoints(engine::Prefs& prefs, int points);
};

}  // namespace klondike
