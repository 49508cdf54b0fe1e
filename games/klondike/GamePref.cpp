/*
 * Keeps three play choices as integer preferences, one key each, with all reads and writes going
 * through flag and saveFlag.
 */
#include "games/klondike/GamePref.h"

#include "engine/prefs/Prefs.h"

namespace klondike {

namespace {
// These keys name values already stored on the player's device, so a renamed key would lose the
// saved choice.
constexpr const char* kSpanishCards = "spanishCards";
constexpr const char* kThreeCards = "destapades3cartes";
constexpr const char* kEasyMovements = "easyMovements";

// A key never written reads as 0, so each choice is off until saved.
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

}  // namespace klondike
