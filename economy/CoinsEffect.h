#pragma once

#include <functional>
#include <string>

#include "engine/Component.h"

namespace engine {
class Node;
namespace ui {
class Text;
}
}  // namespace engine

namespace economy {

// The coin flight inside the daily-gift toast: a second after it appears, the coins leave the
// bag for the coin counter one by one, and the bag goes. It only shows coins already credited.
class CoinsEffect : public engine::ComponentOf<CoinsEffect> {
  public:
    // The flying-coin template.
    std::string coinEffectPref = "FlyingCoin";
    engine::Node* coinsNewCoins = nullptr;
    // The coin counter; given at run time by the daily-coins manager.
    engine::Node* coinsUpMeter = nullptr;
    engine::Node* paquetCoin = nullptr;
    engine::ui::Text* textCoinDown = nullptr;
    // After each coin has landed.
    std::function<void()> landed;

    void remapReferences(const engine::NodeMap& map) override;

  protected:
    void started() override;
};

}  // namespace economy
