// The finish screen's calls to the game service. The service is still to come; these bodies are
// where it is wired, and until then the calls reach nothing.
#include "games/freecell/CanvasFinishFreeCell.h"

namespace freecell {

void CanvasFinishFreeCell::reportResult(int points) {
    // PlayGames::reportScoreFreeCell(points), then PlayGames::unlockArchievementsFinishFreeCell()
    static_cast<void>(points);
}

void CanvasFinishFreeCell::openLeaderBoard() {
    // PlayGames::showLeaderBoardGameModeFreeCell()
}

void CanvasFinishFreeCell::openAchivements() {
    // PlayGames::showArchivementsStatic()
}

}  // namespace freecell
