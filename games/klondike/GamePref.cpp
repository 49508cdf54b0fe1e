#include "games/klondike/GamePref.h"

#include "engine/prefs/Prefs.h"
#include "games/cards/Records.h"

namespace klondike {

using cards::Records;

namespace {
constexpr const char* kSpanishCards = "spanishCards";
constexpr const char* kThreeCards = "destapades3cartes";
constexpr const char* kEasyMovements = "easyMovements";

bool flag(const engine::Prefs& prefs, const char* key) {
    return prefs.getInt(key, 0) == 1;
}
void saveFlag(engine::Prefs& prefs, const char* key, bool on) {
    prefs.setInt(key, on ? 1 : 0);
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
    return Records::getGameMode(prefs, POCKER_1);
}
void GamePref::saveGameMode(engine::Prefs& prefs, int mode) {
    Records::saveGameMode(prefs, mode);
}

int GamePref::getPoints(const engine::Prefs& prefs) {
    return Records::getPoints(prefs);
}
void GamePref::savePoints(engine::Prefs& prefs, int points) {
    Records::savePoints(prefs, points);
}

int GamePref::getMovements(const engine::Prefs& prefs) {
    return Records::getMovements(prefs);
}
void GamePref::saveMovements(engine::Prefs& prefs, int movements) {
    Records::saveMovements(prefs, movements);
}

std::string GamePref::getTime(const engine::Prefs& prefs) {
    return Records::getTime(prefs);
}
void GamePref::saveTime(engine::Prefs& prefs, const std::string& time) {
    Records::saveTime(prefs, time);
}

int GamePref::getWinMatches(const engine::Prefs& prefs, int mode) {
    return Records::getWinMatches(prefs, mode);
}
int GamePref::getWinMatches(const engine::Prefs& prefs) {
    return getWinMatches(prefs, getGameMode(prefs));
}
void GamePref::increaseWinMatches(engine::Prefs& prefs) {
    Records::increaseWinMatches(prefs, getGameMode(prefs));
}

int GamePref::getMaxPoints(const engine::Prefs& prefs, int mode) {
    return Records::getMaxPoints(prefs, mode);
}
int GamePref::getMaxPoints(const engine::Prefs& prefs) {
    return getMaxPoints(prefs, getGameMode(prefs));
}
void GamePref::saveMaxPoints(engine::Prefs& prefs, int points) {
    Records::saveMaxPoints(prefs, getGameMode(prefs), points);
}

}  // namespace klondike
