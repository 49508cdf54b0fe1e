#pragma once

namespace engine {
class PictureBank;
}

namespace art {

// Pictures of the coins and messages: "coin" (a gold coin), "coin_bag" (a sack of coins),
// "coin_pill" (the coin counter's background) and "toast_panel" (the dark plate of a toast).
void addCoinPictures(engine::PictureBank& bank);

}  // namespace art
