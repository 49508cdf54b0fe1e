#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/Camera.h"

namespace engine {
class Node;
}  // namespace engine

namespace dialogs {
class DialogDealNumber;
}

namespace design {

// What a game's "Play deal number..." dialog offers.
struct DealNumberChoices {
    std::uint32_t maxNumber = 0;
    // One picture and one name per mode; none for a game without modes.
    std::vector<std::string> modePictures;
    std::vector<std::string> modeTags;
    // FreeCell: the numbers up to this are the classic deals, said under the range.
    std::uint32_t classicDeals = 0;
};

// "DialogDealNumber" in the dialogs' library `library` (see addDialogs): over the whole screen,
// its content "Body" (hidden until opened, on the dialog frame) holds in "ImageBackground" the
// title, the number typed ("TextNumber"), the range ("TextRange"), the reason a number was
// refused ("TextMessage"), the modes ("GridModes/ButtonDealMode<i>", the chosen one marked, its
// name in "TextMode"), the digit buttons ("Keypad/ButtonDigit0" to 9, "Keypad/ButtonErase"),
// "ButtonClose" and "ButtonDeal". `play` deals the number in the mode.
dialogs::DialogDealNumber& buildDealNumberDialog(
    engine::Node& library, const DealNumberChoices& choices,
    std::function<void(std::uint32_t number, int mode)> play);

// Lays the dialog under `root`, if there is one, for the layout: one column upright, the
// keypad beside the rest wide.
void layDealNumberDialog(engine::Node& root, engine::Layout layout);

}  // namespace design
