#include "games/klondike/GamePref.h"

#include "engine/Prefs.h"

namespace klondike {

namespace {
constexpr const char* kSpanishCards = "spanishCards";
constexpr const char* kThreeCards = "destapades3cartes";
constexpr const char* kEasyMovements = "easyMovements";
constexpr const char* kGameMode = "game_mode";
constexpr const char* kPoints = "points";
constexpr const char* kMovements = "movements";
constexpr const char* kTime = "time";
constexpr const char* kWinMatches = "win_matches";
constexpr const char* kMaxPoints = "max_points";

bool flag(const engine::Prefs& prefs, const char* key) {
    return prefs.getInt(key, 0) == 1;
}
void saveFlag(engine::Prefs& prefs, const char* key, bool on) {
    prefs.setInt(key, on ? 1 : 0);
}

// Per-mode keys are the base text followed by the mode in decimal ("win_matches2").
std::string perMode(const char* base, int mode) {
    return base + std::to_string(mode);
}
}  // namespace

bool GamePref::getIsSpanishCards(const engine::Prefs& prefs) {
    return flag(prefs, kSpanishCards);
}
void GamePref::saveIsSpanishCards(engine::Prefs& prefs, bool on) {
    saveFlag(prefs, kSpanishCards, on);
}
bool GamePref::getIsDestapades3Cartes(const engine::Prefs& prefs) {
    return flag(prefs, kThreeCards);
}
void GamePref::saveIsDestapades3Cartes(engine::Prefs& prefs, bool on) {
    saveFlag(prefs, kThreeCards, on);
}
bool GamePref::getIsEasyMovements(const engine::Prefs& prefs) {
    return flag(prefs, kEasyMovements);
}
void GamePref::saveIsEasyMovements(engine::Prefs& prefs, bool on) {
    saveFlag(prefs, kEasyMovements, on);
}

int GamePref::getGameMode(const engine::Prefs& prefs) {
    return prefs.getInt(kGameMode, POCKER_1);
}
void GamePref::saveGameMode(engine::Prefs& prefs, int mode) {
    prefs.setInt(kGameMode, mode);
}

int GamePref::getPoints(const engine::Prefs& prefs) {
    return prefs.getInt(kPoints, 0);
}
void GamePref::savePoints(engine::Prefs& prefs, int points) {
    prefs.setInt(kPoints, points);
}

int GamePref::getMovements(const engine::Prefs& prefs) {
    return prefs.getInt(kMovements, 0);
}
void GamePref::saveMovements(engine::Prefs& prefs, int movements) {
    prefs.setInt(kMovements, movements);
}

std::string GamePref::getTime(const engine::Prefs& prefs) {
    return prefs.getString(kTime, "00:00");
}
void GamePref::saveTime(engine::Prefs& prefs, const std::string& time) {
    prefs.setString(kTime, time);
}

int GamePref::getWinMatches(const engine::Prefs& prefs, int mode) {
    return prefs.getInt(perMode(kWinMatches, mode), 0);
}
int GamePref::getWinMatches(const engine::Prefs& prefs) {
    return getWinMatches(prefs, getGameMode(prefs));
}
void GamePref::increaseWinMatches(engine::Prefs& prefs) {
    prefs.setInt(perMode(kWinMatches, getGameMode(prefs)), getWinMatches(prefs) + 1);
}

int GamePref::getMaxPoints(const engine::Prefs& prefs, int mode) {
    return prefs.getInt(perMode(kMaxPoints, mode), 0);
}
int GamePref::getMaxPoints(const engine::Prefs& prefs) {
    return getMaxPoints(prefs, getGameMode(prefs));
}
void GamePref::saveMaxPoints(engine::Prefs& prefs, int points) {
    if (getMaxPoints(prefs) < points) prefs.setInt(perMode(kMaxPoints, getGameMode(prefs)), points);
}

}  // namespace klondike
