#pragma once

#include <string>

namespace engine {
class PictureBank;
}

namespace art {

// The games the app's own advertisements promote, in the order they take turns.
constexpr int kAdvertisedGames = 3;

// Pictures of the app's own advertisements: "ad_backdrop" (the dimmed screen behind a
// full-screen advertisement), the panels of adPanelName() and banners of adBannerName(),
// "ad_close" (a round close button with a cross), "ad_countdown" (a ring behind the seconds
// left), "ad_button" (a light pill for the skip button) and "ad_slot" (an empty card place).
void addAdPictures(engine::PictureBank& bank);

// "ad_panel_0": the full-screen panel promoting game 0 (Klondike), 1 (FreeCell), 2 (Spider).
std::string adPanelName(int game);
// "ad_banner_0": the banner promoting that game.
std::string adBannerName(int game);

}  // namespace art
