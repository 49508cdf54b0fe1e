#pragma once

#include <string>

namespace engine {
class Prefs;
}

namespace freecell {

// The FreeCell statistics in the preference store. "points", "movements" and "time" hold the
// last won game of whichever game was won last; "win_matches" and "max_points", with no mode
// number, are FreeCell's alone. Existing installations hold these keys, so their texts never
// change.
class GamePrefFreeCell {
  public:
    static int getPoints(const engine::Prefs& prefs);
    static void savePoints(engine::Prefs& prefs, int points);
    static int getMovements(const engine::Prefs& prefs);
    static void saveMovements(engine::Prefs& prefs, int movements);
    // "00:00" when none is stored.
    static std::string getTime(const engine::Prefs& prefs);
    static void saveTime(engine::Prefs& prefs, const std::string& time);
    static int getWinMatches(const engine::Prefs& prefs);
    static void increaseWinMatches(engine::Prefs& prefs);
    static int getMaxPoints(const engine::Prefs& prefs);
    // Stores `points` only when it beats the stored best.
    static void saveMaxPoints(engine::Prefs& prefs, int points);
};

}  // namespace freecell
