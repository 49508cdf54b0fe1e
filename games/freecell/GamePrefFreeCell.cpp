/*
 * Reads and writes FreeCell's results in the preference store. Points, movements and time pass
 * straight through to Records, while wins and the best score are kept here by reading the stored
 * number before writing.
 */
#include "games/freecell/GamePrefFreeCell.h"

#include "engine/prefs/Prefs.h"
#include "games/cards/Records.h"

namespace freecell {

using cards::Records;

int GamePrefFreeCell::getPoints(const engine::Prefs& prefs) {
    return Records::getPoints(prefs);
}
void GamePrefFreeCell::savePoints(engine::Prefs& prefs, int points) {
    Records::savePoints(prefs, points);
}

int GamePrefFreeCell::getMovements(const engine::Prefs& prefs) {
    return Records::getMovements(prefs);
}
void GamePrefFreeCell::saveMovements(engine::Prefs& prefs, int movements) {
    Records::saveMovements(prefs, movements);
}

std::string GamePrefFreeCell::getTime(const engine::Prefs& prefs) {
    return Records::getTime(prefs);
}
void GamePrefFreeCell::saveTime(engine::Prefs& prefs, const std::string& time) {
    Records::saveTime(prefs, time);
}

int GamePrefFreeCell::getWinMatches(const engine::Prefs& prefs) {
    return prefs.getInt(Records::kWinMatches, 0);
}
void GamePrefFreeCell::increaseWinMatches(engine::Prefs& prefs) {
    // A store without the key reads as 0, so the first win stores 1.
    prefs.setInt(Records::kWinMatches, getWinMatches(prefs) + 1);
}

int GamePrefFreeCell::getMaxPoints(const engine::Prefs& prefs) {
    return prefs.getInt(Records::kMaxPoints, 0);
}
void GamePrefFreeCell::saveMaxPoints(engine::Prefs& prefs, int points) {
    // The best score only goes up: with 500 stored, 500 or less writes nothing, and a first score
    // of 0 leaves the key unset.
    if (getMaxPoints(prefs) < points) prefs.setInt(Records::kMaxPoints, points);
}

}  // namespace freecell
