// The table's calls to services of the shell: the toast, the game service and the advertising.
// They are still to come; these bodies are where they are wired, and until then the calls
// reach nothing.
#include "games/freecell/CanvasGameFreeCell.h"

namespace freecell {

void CanvasGameFreeCell::showToast(const std::string& text, float seconds) {
    // app::Util::showToast(*this, text, seconds)
    static_cast<void>(text);
    static_cast<void>(seconds);
}

void CanvasGameFreeCell::unlockArchievementsInGame(int objectiu) {
    // PlayGames::unlockArchievementsInGameFreeCell(objectiu)
    static_cast<void>(objectiu);
}

void CanvasGameFreeCell::showInterstitial() {
    // FullBanner::showInterstitial()
}

}  // namespace freecell
