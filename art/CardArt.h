#pragma once

#include <string>

#include "art/CardLook.h"
#include "art/CardSound.h"

namespace engine {
class PictureBank;
}

namespace art {

// Registers every card picture in the bank: both decks' faces, the back and the empty slots,
// painted in `look`. Registering again with another look replaces them under the same names.
void addCardPictures(engine::PictureBank& bank, const CardLook& look = {});

// "poker_07_3": numero 1 (ace) to 13 (king), pal 1 clubs, 2 hearts, 3 spades, 4 diamonds.
std::string pokerFaceName(int numero, int pal);
// "spanish_12_4": numero 1 to 12, pal 1 oros, 2 copas, 3 espadas, 4 bastos.
std::string spanishFaceName(int numero, int pal);
// "back": the back shared by both decks.
std::string backName();
// "slot_poker_ace_2": an empty foundation that takes poker suit pal.
std::string pokerAceSlotName(int pal);
// "slot_spanish_ace_2": an empty foundation that takes Spanish suit pal.
std::string spanishAceSlotName(int pal);
// "slot_poker_king": an empty tableau pile of the poker deck.
std::string pokerKingSlotName();
// "slot_spanish_king": an empty tableau pile of the Spanish deck.
std::string spanishKingSlotName();

}  // namespace art
