#pragma once

#include <cstdint>
#include <string>

#include "economy/FinishPayout.h"
#include "engine/Component.h"

namespace engine {
class Node;
namespace ui {
class Text;
}
}  // namespace engine

namespace freecell {

// The FreeCell finish screen: the result of the game just won, the wins and the best score,
// ten coins flying into the coin counter, and the buttons for the leaderboard, the
// achievements, sharing and the next game. Every showing awards `coinsToUp` coins once: coins
// still in flight when the screen goes are credited then.
class CanvasFinishFreeCell : public engine::ComponentOf<CanvasFinishFreeCell> {
  public:
    // Set in the screen's design.
    engine::ui::Text* textCoins = nullptr;
    engine::ui::Text* textNPoints = nullptr;
    engine::ui::Text* textNMovements = nullptr;
    engine::ui::Text* textNTime = nullptr;
    engine::ui::Text* textFinish = nullptr;
    engine::ui::Text* textBestPoints = nullptr;
    std::string coinEffectPref = "FlyingCoin";  // the flying-coin template
    engine::Node* coinsNewCoins = nullptr;
    engine::Node* coinsUpMeter = nullptr;
    engine::Node* paquetCoin = nullptr;
    std::int32_t coinsToUp = 10;
    std::int32_t finishCoins = 0;

    // The buttons.
    void openLeaderBoard();
    void openAchivements();
    void sharePoints();
    void buttonClickSiguiente();

    void remapReferences(const engine::NodeMap& map) override;

  protected:
    void shown() override;
    void hidden() override;

  private:
    economy::FinishPayout payout_;
    // The result to the game service (CanvasFinishFreeCellServices.cpp).
    void reportResult(int points);
};

}  // namespace freecell
