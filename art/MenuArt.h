#pragma once

namespace engine {
class PictureBank;
}

namespace art {

// Pictures of the menus: "menu_button" (a large cream plate for a mode), "menu_button_dark"
// (a plain dark plate), "gear" (settings), "store_plus" (the store's button beside the coin
// counter) and "menu_fan" (a fan of cards under the title).
void addMenuPictures(engine::PictureBank& bank);

}  // namespace art
