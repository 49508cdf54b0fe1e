/*
 * Moves won coins from a stored debt into the balance, one for each coin that lands or all that is
 * left at once. start makes sure there is a debt, then launches a flight whose landings each call
 * payOwed for one coin, and finish pays the remainder. Both draw on the same stored debt, so a
 * coin landing after finish would find nothing owed and pay nothing.
 */
#include "economy/FinishPayout.h"

#include <algorithm>

#include "economy/CoinFlight.h"
#include "economy/CoinsHelper.h"
#include "engine/Component.h"
#include "engine/Node.h"
#include "engine/SceneTree.h"
#include "engine/gameservice/GameService.h"
#include "engine/ui/Text.h"

namespace economy {

namespace {
// Adds in long long, then clamps: 2147483640 + 10 gives 2147483647 instead of overflowing.
int saturatedSum(int a, int b) {
    const long long sum = static_cast<long long>(a) + b;
    return static_cast<int>(std::clamp<long long>(sum, std::numeric_limits<int>::min(),
                                                  std::numeric_limits<int>::max()));
}

engine::PrefValue intValue(int v) {
    return engine::PrefValue{.type = engine::PrefType::Int, .i = v};
}

engine::Task hideLater(engine::Node* bag, double seconds) {
    co_await engine::wait(seconds);
    if (bag) bag->setActive(false);
}
}  // namespace

int FinishPayout::owed(const engine::Prefs& prefs) {
    return std::max(0, prefs.getInt(kOwedKey, 0));
}

std::pair<std::string, engine::PrefValue> FinishPayout::oweMore(const engine::Prefs& prefs,
                                                                int coins) {
    return {kOwedKey, intValue(saturatedSum(owed(prefs), std::max(0, coins)))};
}

void FinishPayout::payOwed(engine::Prefs& prefs, int coins) {
    const int owing = owed(prefs);
    // The debt is the cap: with 10 owed and 1 asked for, the balance gains 1 and 9 stay owed.
    const int paid = std::min(owing, std::max(0, coins));
    if (paid == 0) return;
    prefs.setTogether(
        {{CoinsHelper::gameCoins, intValue(saturatedSum(CoinsHelper::getCoins(prefs), paid))},
         {kOwedKey, intValue(owing - paid)}});
    CoinsHelper::updateCoins(prefs);
}

bool FinishPayout::start(engine::Component& screen, int coins, int* finalBalance) {
    engine::SceneTree& tree = *screen.tree();
    engine::Prefs& prefs = tree.services().prefs();
    const bool again = tree.services().hasGameService() &&
                       tree.services().gameService().takeResumed(tree.activeScreen());
    if (again) {
        payOwed(prefs);
        if (label) label->setText("");
        if (bag) bag->setActive(false);
        if (finalBalance) *finalBalance = CoinsHelper::getCoins(prefs);
        return false;
    }
    // Coins are added only when nothing is owed, since a stored win has already recorded its own;
    // adding here as well would pay it twice.
    if (owed(prefs) == 0 && coins > 0) prefs.setTogether({oweMore(prefs, coins)});
    const int count = owed(prefs);
    // Worked out before a coin lands: a balance of 90 with 10 owed gives 100, whatever the flight
    // has credited later.
    if (finalBalance) *finalBalance = saturatedSum(CoinsHelper::getCoins(prefs), count);
    if (label) label->setText("+" + std::to_string(count));

    CoinFlight flight;
    flight.coinTemplate = coinTemplate;
    flight.source = source;
    flight.target = target;
    flight.label = label;
    flight.count = count;
    flight.delay = kFirstCoinAfter;
    flight.gap = kBetweenCoins;
    // Captures prefs and not this, so a landing does not need this FinishPayout to be alive still.
    flight.credit = [&prefs] { payOwed(prefs, 1); };
    if (source) screen.startTask(flyCoins(tree, std::move(flight)));
    // For 10 coins the bag goes after 1.0 + 10 * 0.1 + 0.2 = 2.2 seconds.
    screen.startTask(hideLater(bag, kFirstCoinAfter + count * kBetweenCoins + kBagGoesAfter));
    return true;
}

void FinishPayout::finish(engine::Prefs& prefs) {
    payOwed(prefs);
}

}  // namespace economy
