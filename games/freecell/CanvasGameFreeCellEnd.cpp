// The milestones of a game and the end of a won one.
#include "engine/Node.h"
#include "engine/SceneTree.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "games/cards/ClockText.h"
#include "games/cards/ClockWake.h"
#include "games/cards/Counter.h"
#include "games/cards/UndoHistory.h"
#include "games/freecell/CanvasGameFreeCell.h"
#include "games/freecell/GamePrefFreeCell.h"
#include "games/freecell/SceneManagerZarpoFreeCell.h"

namespace freecell {

bool CanvasGameFreeCell::isObjectiuAssolit(int objectiu) const {
    for (const engine::Node* foundation : pilonsFinal)
        if (cardCount(foundation) < objectiu) return false;
    return true;
}

void CanvasGameFreeCell::checkMilestones() {
    // One milestone per placement at most, each once per game.
    if (!disable1 && isObjectiuAssolit(1)) {
        unlockArchievementsInGame(1);
        disable1 = true;
    } else if (!disable3 && isObjectiuAssolit(3)) {
        unlockArchievementsInGame(3);
        disable3 = true;
    } else if (!disable6 && isObjectiuAssolit(6)) {
        unlockArchievementsInGame(6);
        disable6 = true;
    }
}

engine::Task CanvasGameFreeCell::finishPartida() {
    // A won game is no longer kept.
    if (auto* history = node().getComponent<cards::UndoHistory>()) history->forgetKept();
    isTimeGo = false;
    if (auto* wake = node().getComponent<cards::ClockWake>()) node().removeComponent(*wake);
    setPassiveFrameSteps(true);
    engine::Prefs& prefs = tree()->services().prefs();
    const int score = cards::readCounter(textPunts);
    GamePrefFreeCell::savePoints(prefs, score);
    GamePrefFreeCell::saveMovements(prefs, cards::readCounter(textMoviments));
    GamePrefFreeCell::saveTime(prefs, textTemps ? textTemps->text() : cards::clockText(timer));
    GamePrefFreeCell::increaseWinMatches(prefs);
    GamePrefFreeCell::saveMaxPoints(prefs, score);
    for (engine::Node* pile : pilonsTauler)
        if (auto* image = pile->getComponent<engine::ui::Image>()) image->setEnabled(false);
    co_await engine::wait(0.4);
    if (textFinish) textFinish->setActive(true);
    co_await engine::wait(2);
    showInterstitial();
    SceneManagerZarpoFreeCell::openSceneStatic(*tree(),
                                               SceneManagerZarpoFreeCell::FinishSceneFreeCell);
}

}  // namespace freecell
