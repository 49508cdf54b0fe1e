#include "games/cards/Records.h"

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

int Records::getWinMatches(const engine::Prefs& prefs, int mode) {
    return prefs.getInt(perMode(kWinMatches, mode), 0);
}
void Records::increaseWinMatches(engine::Prefs& prefs, int mode) {
    prefs.setInt(perMode(kWinMatches, mode), getWinMatches(prefs, mode) + 1);
}

int Records::getMaxPoints(const engine::Prefs& prefs, int mode) {
    return prefs.getInt(perMode(kMaxPoints, mode), 0);
}
void Records::saveMaxPoints(engine::Prefs& prefs, int mode, int points) {
    if (getMaxPoints(prefs, mode) < points) prefs.setInt(perMode(kMaxPoints, mode), points);
}

}  // namespace cards
