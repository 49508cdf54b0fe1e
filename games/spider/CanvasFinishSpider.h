#pragma once

#include "economy/FinishPayout.h"
#include "engine/Component.h"
#include "games/cards/FinishScreen.h"

namespace spider {

// The Spider finish screen: the result of the game just won, the records of every mode, ten
// coins flying into the counter (credited in full even when the screen is left early), and the
// buttons for the leaderboard, the achievements, sharing and the next game.
class CanvasFinishSpider : public engine::ComponentOf<CanvasFinishSpider>,
                           public cards::FinishResult,
                           public cards::FinishModes {
  public:
    // The buttons.
    void openLeaderBoard();
    void openAchivements();
    void sharePoints();
    void buttonClickSiguiente();

    void remapReferences(const engine::NodeMap& map) override;

  protected:
    void started() override;
    void hidden() override;

  private:
    economy::FinishPayout payout_;
};

}  // namespace spider
