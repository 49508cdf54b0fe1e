#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "economy/FinishPayout.h"
#include "engine/Component.h"

namespace engine {
class Node;
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace engine

namespace spider {

// The Spider finish screen: the result of the game just won, the records of every mode, ten
// coins flying into the counter (credited in full even when the screen is left early), and the
// buttons for the leaderboard, the achievements, sharing and the next game.
class CanvasFinishSpider : public engine::ComponentOf<CanvasFinishSpider> {
  public:
    // Set in the screen's design.
    engine::ui::Text* textCoins = nullptr;
    engine::ui::Text* textNPoints = nullptr;
    engine::ui::Text* textNMovements = nullptr;
    engine::ui::Text* textNTime = nullptr;
    engine::ui::Text* textFinish = nullptr;
    std::vector<engine::ui::Text*> textFinishMode;  // games won, by mode index
    std::vector<engine::ui::Text*> textPointsMode;  // best score, by mode index
    std::vector<engine::ui::Image*> imagesMode;     // made opaque once the mode has a win
    std::string coinEffectPref = "FlyingCoin";      // the flying-coin template
    engine::Node* coinsNewCoins = nullptr;
    engine::Node* coinsUpMeter = nullptr;
    engine::Node* paquetCoin = nullptr;
    std::int32_t coinsToUp = 10;
    std::int32_t finishCoins = 0;
    std::vector<std::string> imagesModeJoc;  // one picture per mode
    engine::ui::Image* imageModeJoc = nullptr;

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
