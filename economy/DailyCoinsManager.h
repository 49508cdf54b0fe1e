#pragma once

#include <cstdint>
#include <string>

#include "engine/Component.h"

namespace engine {
class Node;
}

namespace economy {

// The daily gift: once per local calendar day, ten coins with a toast from which they fly into
// the coin counter. They are credited, with the day's mark, before they fly: the flight only
// shows them, so a kill at any moment neither loses nor doubles one.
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
    // Coins of today's gift, credited already, whose landing the counter still waits for.
    int owed() const { return owed_; }

    void remapReferences(const engine::NodeMap& map) override;

  protected:
    void shown() override;
    void hidden() override;
    void destroyed() override;

  private:
    // The counter shows the whole balance again.
    void releaseFlight();

    int owed_ = 0;
    bool flying_ = false;
};

}  // namespace economy
