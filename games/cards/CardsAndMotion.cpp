/*
 * Keeps five on/off settings as integers in the preference store and turns one of them into a
 * speed factor. The getters and savers share one pair of helpers, so all five are read and written
 * by the same rule.
 */
#include "games/cards/CardsAndMotion.h"

#include "engine/SceneTree.h"
#include "engine/prefs/Prefs.h"

namespace cards {

namespace {
// These strings are the stored keys: changing one leaves a player's saved choice behind under the
// old key.
constexpr const char* kFourColourDeck = "fourColourDeck";
constexpr const char* kLargeIndices = "largeIndices";
constexpr const char* kReducedMotion = "reducedMotion";
constexpr const char* kLeftHanded = "leftHanded";
constexpr const char* kStillWinnable = "still_winnable";

// A missing key reads as 0, and a stored 2 counts as off too.
bool flag(const engine::Prefs& prefs, const char* key) {
    return prefs.getInt(key, 0) == 1;
}
void saveFlag(engine::Prefs& prefs, const char* key, bool on) {
    prefs.setInt(key, on ? 1 : 0);
}
}  // namespace

bool CardsAndMotion::getFourColourDeck(const engine::Prefs& prefs) {
    return flag(prefs, kFourColourDeck);
}
void CardsAndMotion::saveFourColourDeck(engine::Prefs& prefs, bool on) {
    saveFlag(prefs, kFourColourDeck, on);
}
bool CardsAndMotion::getLargeIndices(const engine::Prefs& prefs) {
    return flag(prefs, kLargeIndices);
}
void CardsAndMotion::saveLargeIndices(engine::Prefs& prefs, bool on) {
    saveFlag(prefs, kLargeIndices, on);
}
bool CardsAndMotion::getReducedMotion(const engine::Prefs& prefs) {
    return flag(prefs, kReducedMotion);
}
void CardsAndMotion::saveReducedMotion(engine::Prefs& prefs, bool on) {
    saveFlag(prefs, kReducedMotion, on);
}
bool CardsAndMotion::getLeftHanded(const engine::Prefs& prefs) {
    return flag(prefs, kLeftHanded);
}
void CardsAndMotion::saveLeftHanded(engine::Prefs& prefs, bool on) {
    saveFlag(prefs, kLeftHanded, on);
}
bool CardsAndMotion::getStillWinnable(const engine::Prefs& prefs) {
    return flag(prefs, kStillWinnable);
}
void CardsAndMotion::saveStillWinnable(engine::Prefs& prefs, bool on) {
    saveFlag(prefs, kStillWinnable, on);
}

// The result multiplies a speed: a flip's 450 degrees per second become 1350 at 3. The store's
// presence is tested before the store is asked for.
double CardsAndMotion::pace(const engine::SceneTree& tree) {
    if (!tree.services().hasPrefs()) return 1;
    return getReducedMotion(tree.services().prefs()) ? kReducedPace : 1;
}

}  // namespace cards
