#pragma once

#include <string>

namespace engine {
class PictureBank;
}

namespace art {

// Pictures of the Spider table beyond the poker cards: "slot_spider" (an empty pile, which
// takes any card), "slot_spider_suit" (where a completed suit will show), "button_plain" (a
// quiet button beside a gold one) and the mode pictures of spiderModeName().
void addSpiderPictures(engine::PictureBank& bank);

// "mode_spider_1", "mode_spider_2", "mode_spider_4": a card with the suits of Spider mode 0,
// 1 or 2.
std::string spiderModeName(int mode);

}  // namespace art
