/*
 * Fills the Spider finish screen when it starts and settles the coin payout when it is hidden. The
 * stored game mode picks what is highlighted, while the result, the records and the points come
 * from the same preferences. `payout_` carries the coin state from started() to hidden(), and the
 * buttons hand over to the shared services or to the next game.
 */
#include "games/spider/CanvasFinishSpider.h"

#include "app/Util.h"
#include "economy/FinishPayout.h"
#include "engine/Node.h"
#include "engine/SceneTree.h"
#include "engine/gameservice/GameService.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Image.h"
#include "games/spider/GamePrefSpider.h"
#include "games/spider/SceneManagerZarpoSpider.h"
#include "games/spider/SpiderOutside.h"
#include "shell/FinishVoice.h"

namespace spider {

namespace {
// The finish screen's design has a fourth row; Spider's three modes leave it empty.
constexpr int kModeIndexes = 4;
}  // namespace

void CanvasFinishSpider::started() {
    engine::SceneTree& t = *tree();
    engine::Prefs& prefs = t.services().prefs();
    const int m = GamePrefSpider::getGameMode(prefs);
    showMode(m);
    showResult<GamePrefSpider>(prefs);

    payout_ = economy::FinishPayout::of(*this);
    // A false from start() makes this result count as `again`, and then the points are not
    // reported below. The payout therefore has to start before the report.
    const bool again = !payout_.start(*this, coinsToUp, &finishCoins);

    rows().showAll<GamePrefSpider>(prefs, kModeIndexes);
    // A mode with no picture, or a picture with no Animator, is passed over.
    if (auto* picture = cards::elementAt(imagesMode, m))
        if (auto* animator = picture->node().getComponent<engine::ui::Animator>())
            animator->setEnabled(true);
    shell::sayFinish(t, {textNPoints, textNMovements, textNTime, textFinish,
                         cards::elementAt(textPointsMode, m), coinsToUp});

    if (!again) SpiderOutside::reportFinish(t, GamePrefSpider::getPoints(prefs));
}

void CanvasFinishSpider::hidden() {
    payout_.finish(tree()->services().prefs());
}

void CanvasFinishSpider::openLeaderBoard() {
    SpiderOutside::showLeaderBoard(*tree());
}

void CanvasFinishSpider::openAchivements() {
    SpiderOutside::showAchievements(*tree());
}

void CanvasFinishSpider::sharePoints() {
    app::Util::share(*this);
}

// The mode is read again from the preferences at the click, so the next game is dealt in the
// stored mode.
void CanvasFinishSpider::buttonClickSiguiente() {
    SceneManagerZarpoSpider::goToScene(*tree(),
                                       GamePrefSpider::getGameMode(tree()->services().prefs()));
}

void CanvasFinishSpider::remapReferences(const engine::NodeMap& map) {
    remapResult(map);
    remapModes(map);
}

}  // namespace spider
