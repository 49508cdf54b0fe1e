#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/prefs/Prefs.h"
#include "games/cards/FinishRecords.h"

namespace engine {
class Node;
class NodeMap;
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace engine

namespace cards {

// The fields every finish screen has, set in its design: the last won game's result and the
// parts of the coins' flight.
struct FinishResult {
    engine::ui::Text* textCoins = nullptr;
    engine::ui::Text* textNPoints = nullptr;
    engine::ui::Text* textNMovements = nullptr;
    engine::ui::Text* textNTime = nullptr;
    engine::ui::Text* textFinish = nullptr;
    std::string coinEffectPref = "FlyingCoin";  // the flying-coin template
    engine::Node* coinsNewCoins = nullptr;
    engine::Node* coinsUpMeter = nullptr;
    engine::Node* paquetCoin = nullptr;
    std::int32_t coinsToUp = 10;
    std::int32_t finishCoins = 0;

    // The score, moves and clock of `Pref`'s last won game, and its wins.
    template <class Pref>
    void showResult(const engine::Prefs& prefs) const {
        showResult(Pref::getPoints(prefs), Pref::getMovements(prefs), Pref::getTime(prefs),
                   Pref::getWinMatches(prefs));
    }
    void showResult(int points, int movements, const std::string& time, int wins) const;
    void remapResult(const engine::NodeMap& map);
};

// The fields of a finish screen of a game with modes: the mode's picture and a row of records
// per mode.
struct FinishModes {
    std::vector<engine::ui::Text*> textFinishMode;  // games won, by mode index
    std::vector<engine::ui::Text*> textPointsMode;  // best score, by mode index
    std::vector<engine::ui::Image*> imagesMode;     // made opaque once the mode has a win
    std::vector<std::string> imagesModeJoc;         // one picture per mode
    engine::ui::Image* imageModeJoc = nullptr;

    FinishRecordRows rows() const { return {textFinishMode, textPointsMode, imagesMode}; }
    // Shows the picture of `mode`.
    void showMode(int mode) const;
    void remapModes(const engine::NodeMap& map);
};

}  // namespace cards
