#pragma once

#include "economy/FinishPayout.h"
#include "engine/Component.h"
#include "games/cards/FinishScreen.h"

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
class CanvasFinishFreeCell : public engine::ComponentOf<CanvasFinishFreeCell>,
                             public cards::FinishResult {
  public:
    // Set in the screen's design.
    engine::ui::Text* textBestPoints = nullptr;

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
