#pragma once

#include <cstdint>
#include <string>

#include "engine/Component.h"

namespace engine {
class Node;
}

namespace economy {

// The daily gift: once per local calendar day, ten coins with a toast from which they fly into
// the coin counter. Whatever the flight has not credited when the screen goes is credited then.
class DailyCoinsManager : public engine::ComponentOf<DailyCoinsManager> {
  public:
    static constexpr int coinsToUp = 10;
    static constexpr char kKey[] = "dailyCoins";
    // The coin counter the coins fly to; set in the screen's design.
    engine::Node* coinsUpMeter = nullptr;
    // The balance the gift aims at, as it was when given.
    int finishCoins = 0;

    // The daily-gift toast with its coin flight, unless a toast is already shown.
    void showToast(const std::string& text, float seconds);
    // Stores today's tick count under "dailyCoins".
    void saveTicks();
    // The stored tick count; 0 (never) when the key holds no decimal number.
    std::int64_t getTicks() const;
    // Coins of today's gift not credited yet.
    int owed() const { return owed_; }

    void remapReferences(const engine::NodeMap& map) override;

  protected:
    void shown() override;
    void hidden() override;
    void destroyed() override;

  private:
    void creditRest();

    // Counted per landing rather than by the target balance: other grants made meanwhile (the
    // first-run coins, on the same first screen) must not swallow the rest of the gift.
    int owed_ = 0;
};

}  // namespace economy
