/*
 * Passes the mode, score, moves, time, wins and best score on to Records together with the
 * caller's preference store, keeping no copy here. Wins and best scores belong to a mode: the
 * overloads without a mode argument, and both writers, read the stored mode first. So saveGameMode
 * has to come before a result is recorded.
 */
#include "games/spider/GamePrefSpider.h"

#include "engine/prefs/Prefs.h"
#include "games/cards/Records.h"

namespace spider {

using cards::Records;

int GamePrefSpider::getGameMode(const engine::Prefs& prefs) {
    return Records::getGameMode(prefs, PALS_1);
}
void GamePrefSpider::saveGameMode(engine::Prefs& prefs, int mode) {
    Records::saveGameMode(prefs, mode);
}

int GamePrefSpider::getPoints(const engine::Prefs& prefs) {
    return Records::getPoints(prefs);
}
void GamePrefSpider::savePoints(engine::Prefs& prefs, int points) {
    Records::savePoints(prefs, points);
}

int GamePrefSpider::getMovements(const engine::Prefs& prefs) {
    return Records::getMovements(prefs);
}
void GamePrefSpider::saveMovements(engine::Prefs& prefs, int movements) {
    Records::saveMovements(prefs, movements);
}

std::string GamePrefSpider::getTime(const engine::Prefs& prefs) {
    return Records::getTime(prefs);
}
void GamePrefSpider::saveTime(engine::Prefs& prefs, const std::string& time) {
    Records::saveTime(prefs, time);
}

int GamePrefSpider::getWinMatches(const engine::Prefs& prefs, int mode) {
    return Records::getWinMatches(prefs, mode);
}
int GamePrefSpider::getWinMatches(const engine::Prefs& prefs) {
    return getWinMatches(prefs, getGameMode(prefs));
}
// The win goes to the mode stored at the moment of the call. If the mode were changed between the
// end of a game and this call, the other mode would be credited.
void GamePrefSpider::increaseWinMatches(engine::Prefs& prefs) {
    Records::increaseWinMatches(prefs, getGameMode(prefs));
}

int GamePrefSpider::getMaxPoints(const engine::Prefs& prefs, int mode) {
    return Records::getMaxPoints(prefs, mode);
}
int GamePrefSpider::getMaxPoints(const engine::Prefs& prefs) {
    return getMaxPoints(prefs, getGameMode(prefs));
}
void GamePrefSpider::saveMaxPoints(engine::Prefs& prefs, int points) {
    Records::saveMaxPoints(prefs, getGameMode(prefs), points);
}

}  // namespace spider
