/*
 * Keeps the last win's figures and the record counters as plain preference entries, one key each.
 * The getters supply a default for a missing key, so a fresh store needs no setup. The record
 * methods read before they write and leave the store untouched when nothing would change.
 */
#include "games/cards/Records.h"

#include <limits>

#include "engine/prefs/Prefs.h"

namespace cards {

std::string Records::perMode(std::string_view base, int mode) {
    return std::string(base) + std::to_string(mode);
}

int Records::getGameMode(const engine::Prefs& prefs, int fallback) {
    return prefs.getInt(kGameMode, fallback);
}
void Records::saveGameMode(engine::Prefs& prefs, int mode) {
    prefs.setInt(kGameMode, mode);
}

int Records::getPoints(const engine::Prefs& prefs) {
    return prefs.getInt(kPoints, 0);
}
void Records::savePoints(engine::Prefs& prefs, int points) {
    prefs.setInt(kPoints, points);
}

int Records::getMovements(const engine::Prefs& prefs) {
    return prefs.getInt(kMovements, 0);
}
void Records::saveMovements(engine::Prefs& prefs, int movements) {
    prefs.setInt(kMovements, movements);
}

std::string Records::getTime(const engine::Prefs& prefs) {
    return prefs.getString(kTime, "00:00");
}
void Records::saveTime(engine::Prefs& prefs, const std::string& time) {
    prefs.setString(kTime, time);
}

void Records::increase(engine::Prefs& prefs, const std::string& key) {
    const int n = prefs.getInt(key, 0);
    if (n < std::numeric_limits<int>::max()) prefs.setInt(key, n + 1);
}

// A missing record reads as 0, so a first result of 0 or less is not stored.
void Records::saveBest(engine::Prefs& prefs, const std::string& key, int points) {
    if (prefs.getInt(key, 0) < points) prefs.setInt(key, points);
}

}  // namespace cards
