#pragma once

namespace engine {
class PictureBank;
}

namespace art {

// Pictures of the coin store: "shop_pack" (three piles of coins), "shop_video" (a film frame with a
// play mark), "shop_button" (an entry's plate) and "shop_test_badge" (the sandbox's test-mode
// ribbon).
void addShopPictures(engine::PictureBank& bank);

}  // namespace art
