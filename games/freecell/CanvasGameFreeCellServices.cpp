// The table's calls to services of the shell: the toast, the game service and the advertising.
// The game service and the advertising are still to come; their two bodies are where they are
// wired, and until then those calls reach nothing.
#include "app/Util.h"
#include "games/freecell/CanvasGameFreeCell.h"

namespace freecell {

void CanvasGameFreeCell::showToast(const std::string& text, float seconds) {
    app::Util::showToast(*this, text, seconds);
}

void CanvasGameFreeCell::unlockArchievementsInGame(int objectiu) {
    // PlayGames::unlockArchievementsInGameFreeCell(objectiu)
    static_cast<void>(objectiu);
}

void CanvasGameFreeCell::showInterstitial() {
    // FullBanner::showInterstitial()
}

}  // namespace freecell
