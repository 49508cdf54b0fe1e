#pragma once

#include <vector>

#include "economy/FinishPayout.h"
#include "engine/Component.h"
#include "games/cards/FinishScreen.h"

namespace engine {
class Node;
namespace ui {
class Animator;
}  // namespace ui
}  // namespace engine

namespace klondike {

// The screen after a won game: the stored result, the wins and best scores of the four modes,
// the coins won flying into the counter, the reports to the game service, and the buttons for
// the leaderboard, the achievements, sharing and the next game.
class CanvasFinish : public engine::ComponentOf<CanvasFinish>,
                     public cards::FinishResult,
                     public cards::FinishModes {
  public:
    // Set in the screen's design.
    std::vector<engine::Node*> starObjects;
    std::vector<engine::ui::Animator*> animatorStar;

    void openLeaderBoard();
    void openAchivements();
    void sharePoints();
    void buttonClickSiguiente();

  protected:
    void started() override;
    void hidden() override;

  private:
    economy::FinishPayout payout_;
};

}  // namespace klondike
