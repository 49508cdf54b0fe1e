/*
 * Keeps each game's winnable-only choice as a 0 or 1 preference under its own key; any nonzero
 * value reads as on.
 */
#include "games/cards/WinnableDeals.h"

#include "engine/prefs/Prefs.h"

namespace cards {

bool winnableOnly(const engine::Prefs& prefs, const std::string& game, bool byDefault) {
    return prefs.getInt("winnable_" + game, byDefault ? 1 : 0) != 0;
}

void setWinnableOnly(engine::Prefs& prefs, const std::string& game, bool on) {
    prefs.setInt("winnable_" + game, on ? 1 : 0);
}

}  // namespace cards
