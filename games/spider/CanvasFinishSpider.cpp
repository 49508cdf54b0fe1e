#include "games/spider/CanvasFinishSpider.h"

#include "app/Util.h"
#include "economy/FinishPayout.h"
#include "engine/Node.h"
#include "engine/SceneTree.h"
#include "engine/gameservice/GameService.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "games/cards/FinishRecords.h"
#include "games/spider/GamePrefSpider.h"
#include "games/spider/SceneManagerZarpoSpider.h"
#include "games/spider/SpiderOutside.h"

namespace spider {

namespace {
// The finish screen's design has a fourth row; Spider's three modes leave it empty.
constexpr int kModeIndexes = 4;

void show(engine::ui::Text* text, int value) {
    if (text) text->setText(std::to_string(value));
}
}  // namespace

void CanvasFinishSpider::started() {
    engine::Prefs& prefs = tree()->services().prefs();
    const int m = GamePrefSpider::getGameMode(prefs);
    if (imageModeJoc && m >= 0 && m < static_cast<int>(imagesModeJoc.size()))
        imageModeJoc->setPicture(imagesModeJoc[static_cast<std::size_t>(m)]);
    show(textNPoints, GamePrefSpider::getPoints(prefs));
    show(textNMovements, GamePrefSpider::getMovements(prefs));
    if (textNTime) textNTime->setText(GamePrefSpider::getTime(prefs));

    engine::SceneTree& t = *tree();
    payout_ = economy::FinishPayout::of(*this);
    const bool again = !payout_.start(*this, coinsToUp, &finishCoins);

    show(textFinish, GamePrefSpider::getWinMatches(prefs));
    const cards::FinishRecordRows rows{textFinishMode, textPointsMode, imagesMode};
    rows.showAll<GamePrefSpider>(prefs, kModeIndexes);
    if (auto* picture = cards::elementAt(imagesMode, m))
        if (auto* animator = picture->node().getComponent<engine::ui::Animator>())
            animator->setEnabled(true);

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

void CanvasFinishSpider::buttonClickSiguiente() {
    SceneManagerZarpoSpider::goToScene(*tree(),
                                       GamePrefSpider::getGameMode(tree()->services().prefs()));
}

void CanvasFinishSpider::remapReferences(const engine::NodeMap& map) {
    textCoins = map.component(textCoins);
    textNPoints = map.component(textNPoints);
    textNMovements = map.component(textNMovements);
    textNTime = map.component(textNTime);
    textFinish = map.component(textFinish);
    for (auto*& t : textFinishMode) t = map.component(t);
    for (auto*& t : textPointsMode) t = map.component(t);
    for (auto*& i : imagesMode) i = map.component(i);
    coinsNewCoins = map(coinsNewCoins);
    coinsUpMeter = map(coinsUpMeter);
    paquetCoin = map(paquetCoin);
    imageModeJoc = map.component(imageModeJoc);
}

}  // namespace spider
