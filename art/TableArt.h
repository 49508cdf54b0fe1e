#pragma once

#include <string>

namespace engine {
class PictureBank;
}

namespace art {

// Pictures of the game tables around the cards: "table_felt", "stock_place" (where the stock
// lies, with a turn-over arrow), "sound_on", "sound_off", "button_gold", "button_back",
// "hud_panel", "toggle_off" (an empty check box), "toggle_on" (the ticked box laid over it) and
// the mode pictures of modeName(), and "focus_ring" (the keyboard's focus, a ring with a clear
// middle).
void addTablePictures(engine::PictureBank& bank);

// "mode_poker_1", "mode_spanish_3": the deck and the cards turned per tap.
std::string modeName(bool spanish, int cardsPerTurn);

}  // namespace art
