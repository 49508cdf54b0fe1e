/*
 * Writes a won game's result and its mode's picture into a finish screen's elements, passing over
 * those that are not set. The remap methods replace the fields' pointers with the nodes and
 * components the map gives for them.
 */
#include "games/cards/FinishScreen.h"

#include "engine/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace cards {

void FinishResult::showResult(int points, int movements, const std::string& time, int wins) const {
    if (textNPoints) textNPoints->setText(std::to_string(points));
    if (textNMovements) textNMovements->setText(std::to_string(movements));
    if (textNTime) textNTime->setText(time);
    if (textFinish) textFinish->setText(std::to_string(wins));
}

void FinishResult::remapResult(const engine::NodeMap& map) {
    textCoins = map.component(textCoins);
    textNPoints = map.component(textNPoints);
    textNMovements = map.component(textNMovements);
    textNTime = map.component(textNTime);
    textFinish = map.component(textFinish);
    coinsNewCoins = map(coinsNewCoins);
    coinsUpMeter = map(coinsUpMeter);
    paquetCoin = map(paquetCoin);
}

void FinishModes::showMode(int mode) const {
    // With three pictures, modes 0 to 2 show one; -1 or 3 keeps the picture already there.
    if (imageModeJoc && mode >= 0 && mode < static_cast<int>(imagesModeJoc.size()))
        imageModeJoc->setPicture(imagesModeJoc[static_cast<std::size_t>(mode)]);
}

void FinishModes::remapModes(const engine::NodeMap& map) {
    // The loops take each pointer by reference, so the vectors themselves are updated.
    // `imagesModeJoc` holds strings, not pointers, and needs no remap.
    for (auto*& t : textFinishMode) t = map.component(t);
    for (auto*& t : textPointsMode) t = map.component(t);
    for (auto*& i : imagesMode) i = map.component(i);
    imageModeJoc = map.component(imageModeJoc);
}

}  // namespace cards
