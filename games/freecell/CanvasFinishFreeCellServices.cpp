// The finish screen's calls to the game service.
#include "games/freecell/CanvasFinishFreeCell.h"
#include "services/PlayGames.h"

namespace freecell {

// shown() skips this call when the screen resumes from a service page, so returning from the
// leaderboard does not send the same score twice.
void CanvasFinishFreeCell::reportResult(int points) {
    services::PlayGames::reportScoreFreeCell(*tree(), points);
    services::PlayGames::unlockArchievementsFinishFreeCell(*tree());
}

void CanvasFinishFreeCell::openLeaderBoard() {
    services::PlayGames::showLeaderBoardGameModeFreeCell(*tree());
}

void CanvasFinishFreeCell::openAchivements() {
    services::PlayGames::showArchivementsStatic(*tree());
}

}  // namespace freecell
