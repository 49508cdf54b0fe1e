#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "economy/FinishPayout.h"
#include "engine/Component.h"

namespace engine {
class Node;
namespace ui {
class Animator;
class Image;
class Text;
}  // namespace ui
}  // namespace engine

namespace klondike {

// The screen after a won game: the stored result, the wins and best scores of the four modes,
// the coins won flying into the counter, the reports to the game service, and the buttons for
// the leaderboard, the achievements, sharing and the next game.
class CanvasFinish : public engine::ComponentOf<CanvasFinish> {
  public:
    // Set in the screen's design.
    engine::ui::Text* textCoins = nullptr;
    engine::ui::Text* textNPoints = nullptr;
    engine::ui::Text* textNMovements = nullptr;
    engine::ui::Text* textNTime = nullptr;
    engine::ui::Text* textFinish = nullptr;
    std::vector<engine::ui::Text*> textFinishMode;
    std::vector<engine::ui::Text*> textPointsMode;
    std::vector<engine::ui::Image*> imagesMode;
    std::string coinEffectPref = "FlyingCoin";
    engine::Node* coinsNewCoins = nullptr;
    engine::Node* coinsUpMeter = nullptr;
    engine::Node* paquetCoin = nullptr;
    std::vector<engine::Node*> starObjects;
    std::int32_t coinsToUp = 10;
    std::int32_t finishCoins = 0;
    std::vector<std::string> imagesModeJoc;
    engine::ui::Image* imageModeJoc = nullptr;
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
