#pragma once

#include <string>

namespace engine {
class PictureBank;
}

namespace art {

// The FreeCell deck is the poker deck with its suits numbered so that suits 2 and 3 share a
// colour: pal 1 clubs, 2 hearts, 3 diamonds, 4 spades.
int freeCellPokerSuit(int pal);
// The poker face of FreeCell card numero (1 to 13) of suit pal.
std::string freeCellFaceName(int numero, int pal);
// The empty foundation that takes FreeCell suit pal.
std::string freeCellAceSlotName(int pal);
// "slot_freecell": an empty free cell.
std::string freeCellSlotName();
// "slot_cascade": an empty cascade, which takes any card.
std::string cascadeSlotName();

// Registers the free-cell and cascade slots (the faces are the poker deck's).
void addFreeCellPictures(engine::PictureBank& bank);

}  // namespace art
