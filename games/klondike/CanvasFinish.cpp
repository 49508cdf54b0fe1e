/*
 * Fills the finish screen from the preference store as it starts: the played mode's result, the
 * payout, the stars and the spoken summary. The payout spans the screen's life, since started()
 * sets it going and hidden() finishes it against the same preferences. The button handlers hold no
 * state and pass straight on to sharing, the game services or the scene manager.
 */
#include "games/klondike/CanvasFinish.h"

#include "app/Util.h"
#include "economy/FinishPayout.h"
#include "engine/Node.h"
#include "engine/SceneTree.h"
#include "engine/gameservice/GameService.h"
#include "engine/ui/Animator.h"
#include "games/klondike/GamePref.h"
#include "games/klondike/SceneManagerZarpo.h"
#include "services/PlayGames.h"
#include "shell/FinishVoice.h"

namespace klondike {

namespace {
constexpr int kModes = 4;
}  // namespace

void CanvasFinish::started() {
    engine::SceneTree& t = *tree();
    auto& prefs = t.services().prefs();
    const int m = GamePref::getGameMode(prefs);
    showMode(m);
    showResult<GamePref>(prefs);

    payout_ = economy::FinishPayout::of(*this);
    const bool again = !payout_.start(*this, coinsToUp, &finishCoins);

    // showAll gives back mode indexes, and each lights its own star; a star that comes back null
    // is skipped.
    for (int j : rows().showAll<GamePref>(prefs, kModes))
        if (auto* star = cards::elementAt(starObjects, j)) star->setActive(true);
    if (auto* animator = cards::elementAt(animatorStar, m)) animator->setEnabled(true);
    shell::sayFinish(t, {textNPoints, textNMovements, textNTime, textFinish,
                         cards::elementAt(textPointsMode, m), coinsToUp});

    // When start() returns false nothing is reported, so reopening the screen cannot send the same
    // score or raise the incremental achievement twice.
    if (again) return;
    services::PlayGames::reportScore(t, GamePref::getPoints(prefs));
    services::PlayGames::unlockArchievementIncrementBy1(t);
    services::PlayGames::unlockArchievementsFinish(t);
}

void CanvasFinish::hidden() {
    payout_.finish(tree()->services().prefs());
}

void CanvasFinish::openLeaderBoard() {
    services::PlayGames::showLeaderBoardGameMode(*tree());
}

void CanvasFinish::openAchivements() {
    services::PlayGames::showArchivementsStatic(*tree());
}

void CanvasFinish::sharePoints() {
    app::Util::share(*this, app::Util::shareText(tree()->services()));
}

void CanvasFinish::buttonClickSiguiente() {
    SceneManagerZarpo::goToScene(*tree(), GamePref::getGameMode(tree()->services().prefs()));
}

}  // namespace klondike
