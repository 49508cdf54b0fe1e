#pragma once

namespace engine {
class PictureBank;
}

namespace art {

// Pictures of the Spider table beyond the poker cards: "slot_spider" (an empty pile, which
// takes any card) and "slot_spider_suit" (where a completed suit will show).
void addSpiderPictures(engine::PictureBank& bank);

}  // namespace art
