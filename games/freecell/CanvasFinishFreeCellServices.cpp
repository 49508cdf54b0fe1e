// The finish screen's calls to the game service. The service is still to come; these bodies are
// where it is wired, and until then the calls reach nothing.
#include "games/freecell/CanvasFinishFreeCell.h"

namespace freecell {

void CanvasFinishFreeCell::reportResult(int points) {
    // services::PlayGames::reportScoreFreeCell(*tree(), points);
    // services::PlayGames::unlockArchievementsFinishFreeCell(*tree());
    static_cast<void>(points);
}

void CanvasFinishFreeCell::openLeaderBoard() {
    // services::PlayGames::showLeaderBoardGameModeFreeCell(*tree());
}

void CanvasFinishFreeCell::openAchivements() {
    // services::PlayGames::showArchivementsStatic(*tree());
}

}  // namespace freecell
