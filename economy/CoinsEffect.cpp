/*
 * Fills in a CoinFlight from the toast's nodes and runs it beside a second task that hides the
 * bag. Both tasks start together in started(), so the bag's delay is worked out to outlast the
 * flight.
 */
#include "economy/CoinsEffect.h"

#include "economy/CoinFlight.h"
#include "economy/DailyCoinsManager.h"
#include "engine/Node.h"
#include "engine/SceneTree.h"
#include "engine/ui/Text.h"

namespace economy {

namespace {
constexpr double kFirstCoinAfter = 1.0;
constexpr double kBetweenCoins = 0.15;
constexpr float kFlightSeconds = 0.3f;
constexpr double kBagGoesAfter = 0.2;

engine::Task hideLater(engine::Node* bag, double seconds) {
    co_await engine::wait(seconds);
    if (bag) bag->setActive(false);
}
}  // namespace

void CoinsEffect::started() {
    CoinFlight flight;
    flight.coinTemplate = coinEffectPref;
    flight.source = coinsNewCoins;
    flight.target = coinsUpMeter;
    flight.label = textCoinDown;
    flight.count = DailyCoinsManager::coinsToUp;
    flight.delay = kFirstCoinAfter;
    flight.gap = kBetweenCoins;
    flight.flightTime = kFlightSeconds;
    // The callback and the counter node are copied here, so the owner must set them before
    // started() runs.
    flight.landed = landed;
    flight.credits = false;  // the daily gift credits its coins before they fly
    if (coinsNewCoins) startTask(flyCoins(*tree(), std::move(flight)));
    // For ten coins this is 1 + 1.5 + 0.2 = 2.7 seconds; the last leaves at about 2.35 and lands
    // at about 2.65.
    const double flightEnds =
        kFirstCoinAfter + DailyCoinsManager::coinsToUp * kBetweenCoins + kBagGoesAfter;
    startTask(hideLater(paquetCoin, flightEnds));
}

void CoinsEffect::remapReferences(const engine::NodeMap& map) {
    coinsNewCoins = map(coinsNewCoins);
    coinsUpMeter = map(coinsUpMeter);
    paquetCoin = map(paquetCoin);
    textCoinDown = map.component(textCoinDown);
}

}  // namespace economy
