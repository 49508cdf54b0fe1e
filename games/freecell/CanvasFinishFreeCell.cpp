#include "games/freecell/CanvasFinishFreeCell.h"

#include "app/Util.h"
#include "economy/CoinFlight.h"
#include "economy/CoinsHelper.h"
#include "engine/Node.h"
#include "engine/SceneTree.h"
#include "engine/gameservice/GameService.h"
#include "engine/ui/Text.h"
#include "games/freecell/GamePrefFreeCell.h"
#include "games/freecell/SceneManagerZarpoFreeCell.h"

namespace freecell {

namespace {
constexpr double kFirstCoinAfter = 1.0;
constexpr double kBetweenCoins = 0.1;
constexpr double kBagGoesAfter = 0.2;

void show(engine::ui::Text* text, const std::string& s) {
    if (text) text->setText(s);
}

engine::Task hideLater(engine::Node* bag, double seconds) {
    co_await engine::wait(seconds);
    if (bag) bag->setActive(false);
}
}  // namespace

void CanvasFinishFreeCell::shown() {
    engine::SceneTree& t = *tree();
    const engine::Prefs& prefs = t.services().prefs();
    show(textNPoints, std::to_string(GamePrefFreeCell::getPoints(prefs)));
    show(textNMovements, std::to_string(GamePrefFreeCell::getMovements(prefs)));
    show(textNTime, GamePrefFreeCell::getTime(prefs));
    // Back from a page of the game service opened here, the win has been paid and reported.
    const bool again = t.services().gameService().takeResumed(t.activeScreen());
    finishCoins = economy::CoinsHelper::getCoins(prefs) + (again ? 0 : coinsToUp);
    if (again) {
        show(textCoins, "");
        if (paquetCoin) paquetCoin->setActive(false);
    } else {
        show(textCoins, "+" + std::to_string(coinsToUp));
        createCoinsEffect();
    }
    show(textFinish, std::to_string(GamePrefFreeCell::getWinMatches(prefs)));
    show(textBestPoints, std::to_string(GamePrefFreeCell::getMaxPoints(prefs)));
    if (!again) reportResult(GamePrefFreeCell::getPoints(prefs));
}

void CanvasFinishFreeCell::createCoinsEffect() {
    economy::CoinFlight flight;
    flight.coinTemplate = coinEffectPref;
    flight.source = coinsNewCoins;
    flight.target = coinsUpMeter;
    flight.label = textCoins;
    flight.count = coinsToUp;
    flight.delay = kFirstCoinAfter;
    flight.gap = kBetweenCoins;
    if (coinsNewCoins) startTask(economy::flyCoins(*tree(), std::move(flight)));
    startTask(hideLater(paquetCoin, kFirstCoinAfter + coinsToUp * kBetweenCoins + kBagGoesAfter));
}

void CanvasFinishFreeCell::hidden() {
    // Coins cut short in flight, or never launched, are credited now.
    engine::Prefs& prefs = tree()->services().prefs();
    economy::CoinsHelper::upCoins(prefs, finishCoins - economy::CoinsHelper::getCoins(prefs));
}

void CanvasFinishFreeCell::sharePoints() {
    app::Util::share(*this);
}

void CanvasFinishFreeCell::buttonClickSiguiente() {
    SceneManagerZarpoFreeCell::openSceneStatic(*tree(),
                                               SceneManagerZarpoFreeCell::GameSceneFreeCell);
}

void CanvasFinishFreeCell::remapReferences(const engine::NodeMap& map) {
    textCoins = map.component(textCoins);
    textNPoints = map.component(textNPoints);
    textNMovements = map.component(textNMovements);
    textNTime = map.component(textNTime);
    textFinish = map.component(textFinish);
    textBestPoints = map.component(textBestPoints);
    coinsNewCoins = map(coinsNewCoins);
    coinsUpMeter = map(coinsUpMeter);
    paquetCoin = map(paquetCoin);
}

}  // namespace freecell
