#pragma once

#include <limits>
#include <string>
#include <utility>

#include "engine/prefs/Prefs.h"

namespace engine {
class Component;
class Node;
namespace ui {
class Text;
}
}  // namespace engine

namespace economy {

// The coins a won game pays. They are owed, durably, from the moment the win is stored (in the
// same write as its records); the finish screen flies them into the coin counter, each coin
// moving from what is owed to the balance as it lands, and credits the rest when it goes.
// Balance and owed coins always change in one write, so a kill at any moment neither loses nor
// doubles a coin; what a kill left owed is paid at the next start.
class FinishPayout {
  public:
    // Our own key: the coins won but not yet in the balance.
    static constexpr char kOwedKey[] = "finish_coins_owed";
    // What a won game pays.
    static constexpr int kWinCoins = 10;
    static constexpr double kFirstCoinAfter = 1.0;
    static constexpr double kBetweenCoins = 0.1;
    // The bag the coins leave goes this long after the last one.
    static constexpr double kBagGoesAfter = 0.2;

    static int owed(const engine::Prefs& prefs);
    // The entry to store together with a win's records: `coins` more owed.
    static std::pair<std::string, engine::PrefValue> oweMore(const engine::Prefs& prefs, int coins);
    // Moves up to `coins` of what is owed into the balance, in one write, and shows it.
    static void payOwed(engine::Prefs& prefs, int coins = std::numeric_limits<int>::max());

    // The finish screen's parts, from its design.
    std::string coinTemplate = "FlyingCoin";
    engine::Node* source = nullptr;  // where the coins leave from
    engine::Node* target = nullptr;  // the coin counter they fly to
    engine::ui::Text* label = nullptr;
    engine::Node* bag = nullptr;

    // The parts under the names the three finish screens give them.
    template <class Screen>
    static FinishPayout of(const Screen& s) {
        FinishPayout p;
        p.coinTemplate = s.coinEffectPref;
        p.source = s.coinsNewCoins;
        p.target = s.coinsUpMeter;
        p.label = s.textCoins;
        p.bag = s.paquetCoin;
        return p;
    }

    // From the finish screen's first frame. Back from a game-service page opened there, the
    // win was paid and reported already: nothing is owed, nothing flies, and this returns
    // false. Otherwise the coins owed fly, `coins` of them when a screen opened without a win
    // (a scripted run) finds none owed. `finalBalance` learns the balance the screen ends at.
    bool start(engine::Component& screen, int coins, int* finalBalance = nullptr);
    // When the screen goes: whatever has not landed is credited now.
    void finish(engine::Prefs& prefs);
};

}  // namespace economy
