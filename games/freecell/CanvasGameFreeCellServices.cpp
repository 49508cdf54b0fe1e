// The table's calls to services of the shell: the toast, the game service and the advertising.
// The game service is still to come; its body is where it is wired, and until then that call
// reaches nothing.
#include "app/Util.h"
#include "economy/FullBanner.h"
#include "games/freecell/CanvasGameFreeCell.h"

namespace freecell {

void CanvasGameFreeCell::showToast(const std::string& text, float seconds) {
    app::Util::showToast(*this, text, seconds);
}

void CanvasGameFreeCell::unlockArchievementsInGame(int objectiu) {
    // services::PlayGames::unlockArchievementsInGameFreeCell(*tree(), objectiu);
    static_cast<void>(objectiu);
}

void CanvasGameFreeCell::showInterstitial() {
    economy::FullBanner::showInterstitial();
}

}  // namespace freecell
