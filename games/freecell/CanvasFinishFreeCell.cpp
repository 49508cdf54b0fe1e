/*
 * Fills the finish screen from the preferences each time it is shown, starts the coin payout, and
 * has the result spoken; hiding the screen closes the payout.
 */
#include "games/freecell/CanvasFinishFreeCell.h"

#include "app/Util.h"
#include "economy/FinishPayout.h"
#include "engine/Node.h"
#include "engine/SceneTree.h"
#include "engine/ui/Text.h"
#include "games/freecell/GamePrefFreeCell.h"
#include "games/freecell/SceneManagerZarpoFreeCell.h"
#include "shell/FinishVoice.h"

namespace freecell {

void CanvasFinishFreeCell::shown() {
    const engine::Prefs& prefs = tree()->services().prefs();
    showResult<GamePrefFreeCell>(prefs);
    payout_ = economy::FinishPayout::of(*this);
    // When start returns false, this showing counts as a repeat, and the points are not reported a
    // second time.
    const bool again = !payout_.start(*this, coinsToUp, &finishCoins);
    if (textBestPoints)
        textBestPoints->setText(std::to_string(GamePrefFreeCell::getMaxPoints(prefs)));
    // Comes after showResult and the best score, since it is handed the text nodes themselves and
    // they must already hold this game's values.
    shell::sayFinish(
        *tree(), {textNPoints, textNMovements, textNTime, textFinish, textBestPoints, coinsToUp});
    if (!again) reportResult(GamePrefFreeCell::getPoints(prefs));
}

void CanvasFinishFreeCell::hidden() {
    payout_.finish(tree()->services().prefs());
}

void CanvasFinishFreeCell::sharePoints() {
    app::Util::share(*this);
}

void CanvasFinishFreeCell::buttonClickSiguiente() {
    SceneManagerZarpoFreeCell::openSceneStatic(*tree(),
                                               SceneManagerZarpoFreeCell::GameSceneFreeCell);
}

void CanvasFinishFreeCell::remapReferences(const engine::NodeMap& map) {
    remapResult(map);
    textBestPoints = map.component(textBestPoints);
}

}  // namespace freecell
