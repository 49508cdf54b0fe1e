// The milestones of a game and the end of a won one.
#include "economy/FinishPayout.h"
#include "engine/Node.h"
#include "engine/SceneTree.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "games/cards/ClockText.h"
#include "games/cards/Counter.h"
#include "games/cards/TableClock.h"
#include "games/cards/UndoHistory.h"
#include "games/freecell/CanvasGameFreeCell.h"
#include "games/freecell/GamePrefFreeCell.h"
#include "games/freecell/SceneManagerZarpoFreeCell.h"
#include "shell/BackButton.h"

namespace freecell {

// Card counts are enough here, because isPiloFinalPossible lets a foundation grow only from the
// ace upward: with objectiu 3, each foundation must hold ace, two and three, and one with two
// cards fails it.
bool CanvasGameFreeCell::isObjectiuAssolit(int objectiu) const {
    for (const engine::Node* foundation : pilonsFinal)
        if (cardCount(foundation) < objectiu) return false;
    return true;
}

// The shortest foundation decides. Cards can leave a foundation again, so the disable flags, not
// the counts, keep a milestone from being unlocked twice.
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
    auto* history = node().getComponent<cards::UndoHistory>();
    if (history) history->forgetKept();
    isTimeGo = false;
    cards::TableClock::stopWaking(node());
    setPassiveFrameSteps(true);
    engine::Prefs& prefs = tree()->services().prefs();
    const int score = cards::readCounter(textPunts);
    // From the stored result on, the back key waits for the finish screen and its reward.
    if (auto* back = node().getComponent<shell::BackButton>()) back->setEnabled(false);
    // What the win pays is owed from now on, whatever ends the closing animation.
    const int moves = cards::readCounter(textMoviments);
    // The win's statistics and coins in the same write as its records.
    cards::Statistics::Entries also;
    if (history) also = history->wonStatistics(score, moves, static_cast<int>(timer));
    also.push_back(economy::FinishPayout::oweMore(prefs, economy::FinishPayout::kWinCoins));
    GamePrefFreeCell::saveWin(prefs, score, moves,
                              textTemps ? textTemps->text() : cards::clockText(timer),
                              std::move(also));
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
