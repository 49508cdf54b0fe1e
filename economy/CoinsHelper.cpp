/*
 * Reads and writes the coin balance in the preference store and keeps the on-screen counter in
 * step with it. Changes go through saturatedSum() and then updateCoins(), which shows the balance
 * less the coins still in flight. saveCoins() alone does not refresh the counter. The overloads
 * taking a component add a toast and hand over to those taking the store.
 */
#include "economy/CoinsHelper.h"

#include <algorithm>
#include <limits>

#include "app/Util.h"
#include "engine/Node.h"
#include "engine/SceneTree.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Text.h"

namespace economy {

namespace {
constexpr float kToastSeconds = 1.5f;

engine::Prefs& prefsOf(engine::Component& mb) {
    return mb.tree()->services().prefs();
}
}  // namespace

int CoinsHelper::getCoins(const engine::Prefs& prefs) {
    return prefs.getInt(gameCoins, 0);
}

std::string CoinsHelper::getCoinsString(const engine::Prefs& prefs) {
    return std::to_string(getCoins(prefs));
}

void CoinsHelper::saveCoins(engine::Prefs& prefs, int coins) {
    prefs.setInt(gameCoins, coins);
}

int CoinsHelper::saturatedSum(int balance, long long coins) {
    // Added as long long, so the sum of two ints cannot overflow before the clamp: 2147483647 plus
    // 5 stays 2147483647.
    const long long sum = static_cast<long long>(balance) + coins;
    return static_cast<int>(std::clamp<long long>(sum, std::numeric_limits<int>::min(),
                                                  std::numeric_limits<int>::max()));
}

void CoinsHelper::upCoins(engine::Prefs& prefs, int coins) {
    if (coins <= 0) return;
    saveCoins(prefs, saturatedSum(getCoins(prefs), coins));
    updateCoins(prefs);
}

bool CoinsHelper::creditTogether(engine::Prefs& prefs, int coins,
                                 std::vector<std::pair<std::string, engine::PrefValue>> marks) {
    // The new balance joins the caller's marks as one more entry, so a single setTogether() call
    // writes them all.
    marks.emplace_back(gameCoins, engine::PrefValue{.type = engine::PrefType::Int,
                                                    .i = saturatedSum(getCoins(prefs), coins)});
    const bool stored = prefs.setTogether(marks);
    updateCoins(prefs);
    return stored;
}

void CoinsHelper::upCoins(engine::Component& mb, int coins) {
    app::Util::showToast(mb, "+ " + std::to_string(coins), kToastSeconds);
    upCoins(prefsOf(mb), coins);
}

void CoinsHelper::downCoins(engine::Prefs& prefs, int coins) {
    // Widened before the minus sign, since negating the smallest int would overflow an int.
    saveCoins(prefs, saturatedSum(getCoins(prefs), -static_cast<long long>(coins)));
    updateCoins(prefs);
}

void CoinsHelper::downCoins(engine::Component& mb, int coins) {
    app::Util::showToast(mb, "- " + std::to_string(coins), kToastSeconds);
    downCoins(prefsOf(mb), coins);
}

bool CoinsHelper::haveCoins(const engine::Prefs& prefs, int coins) {
    return getCoins(prefs) >= coins;
}

void CoinsHelper::updateCoins(const engine::Prefs& prefs) {
    // With 120 stored and 20 in flight the counter shows 100, and it rises as coinsInFlight is
    // lowered.
    if (engine::ui::Text* text = textCoinsStatic.get())
        text->setText(std::to_string(saturatedSum(getCoins(prefs), -coinsInFlight)));
}

void CoinsHelper::remapReferences(const engine::NodeMap& map) {
    TextCoins = map.component(TextCoins);
}

void CoinsHelper::created() {
    textCoinsStatic = TextCoins;
    // Has to precede updateCoins(), or the new counter would start short by the old screen's
    // coins.
    coinsInFlight = 0;  // a new counter: the flights of the screen before ended with it
    updateCoins(tree()->services().prefs());
}

}  // namespace economy
