#include "games/spider/CanvasFinishSpider.h"

#include "app/Util.h"
#include "economy/CoinFlight.h"
#include "economy/CoinsHelper.h"
#include "engine/Node.h"
#include "engine/SceneTree.h"
#include "engine/gameservice/GameService.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "games/spider/GamePrefSpider.h"
#include "games/spider/SceneManagerZarpoSpider.h"
#include "games/spider/SpiderOutside.h"

namespace spider {

using economy::CoinsHelper;

namespace {
constexpr double kFirstCoinAfter = 1.0;
constexpr double kBetweenCoins = 0.1;
constexpr double kBagGoesAfter = 0.2;
// The finish screen reads one index more than Spider has modes: the fourth win counter is
// Klondike's, under the shared key.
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

    // Back from a page of the game service opened here, the win has been paid and reported.
    engine::SceneTree& t = *tree();
    const bool again =
        t.services().hasGameService() && t.services().gameService().takeResumed(t.activeScreen());
    finishCoins = CoinsHelper::getCoins(prefs) + (again ? 0 : coinsToUp);
    if (again) {
        if (textCoins) textCoins->setText("");
        if (paquetCoin) paquetCoin->setActive(false);
    } else {
        if (textCoins) textCoins->setText("+" + std::to_string(coinsToUp));
        startTask(createCoinsEffect());
    }

    show(textFinish, GamePrefSpider::getWinMatches(prefs));
    for (int j = 0; j < kModeIndexes; ++j) {
        const auto at = static_cast<std::size_t>(j);
        if (GamePrefSpider::getWinMatches(prefs, j) <= 0) continue;
        if (at < imagesMode.size() && imagesMode[at]) {
            const engine::Color c = imagesMode[at]->tint();
            imagesMode[at]->setTint({c.r, c.g, c.b, 1});
        }
        if (at < textFinishMode.size())
            show(textFinishMode[at], GamePrefSpider::getWinMatches(prefs, j));
        if (at < textPointsMode.size())
            show(textPointsMode[at], GamePrefSpider::getMaxPoints(prefs, j));
    }
    if (m >= 0 && m < static_cast<int>(imagesMode.size()) &&
        imagesMode[static_cast<std::size_t>(m)])
        if (auto* animator = imagesMode[static_cast<std::size_t>(m)]
                                 ->node()
                                 .getComponent<engine::ui::Animator>())
            animator->setEnabled(true);

    if (!again) SpiderOutside::reportFinish(t, GamePrefSpider::getPoints(prefs));
}

engine::Task CanvasFinishSpider::createCoinsEffect() {
    economy::CoinFlight flight;
    flight.coinTemplate = coinEffectPref;
    flight.source = coinsNewCoins;
    flight.target = coinsUpMeter;
    flight.label = textCoins;
    flight.count = coinsToUp;
    flight.delay = kFirstCoinAfter;
    flight.gap = kBetweenCoins;
    if (coinsNewCoins) startTask(economy::flyCoins(*tree(), std::move(flight)));
    co_await engine::wait(kFirstCoinAfter + coinsToUp * kBetweenCoins + kBagGoesAfter);
    if (paquetCoin) paquetCoin->setActive(false);
}

void CanvasFinishSpider::creditTheRest() {
    engine::Prefs& prefs = tree()->services().prefs();
    CoinsHelper::upCoins(prefs, finishCoins - CoinsHelper::getCoins(prefs));
}

void CanvasFinishSpider::hidden() {
    creditTheRest();
}

void CanvasFinishSpider::destroyed() {
    if (tree()) creditTheRest();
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
