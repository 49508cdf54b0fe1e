// The table's calls to services of the shell: the toast, the game service and the advertising.
#include "app/Util.h"
#include "economy/FullBanner.h"
#include "games/freecell/CanvasGameFreeCell.h"
#include "services/PlayGames.h"

namespace freecell {

void CanvasGameFreeCell::showToast(const std::string& text, float seconds) {
    app::Util::showToast(*this, text, seconds);
}

void CanvasGameFreeCell::unlockArchievementsInGame(int objectiu) {
    services::PlayGames::unlockArchievementsInGameFreeCell(*tree(), objectiu);
}

void CanvasGameFreeCell::showInterstitial() {
    economy::FullBanner::showInterstitial();
}

}  // namespace freecell
