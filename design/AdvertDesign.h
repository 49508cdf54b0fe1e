#pragma once

#include <string>

#include "engine/ads/AdStage.h"

namespace engine {
class Node;
}

namespace design {

// The app's own advertisements, each promoting one of the collection's games in turn (the
// other two while a game's screen shows):
// a banner ("AdBanner", 20 by 3.1 units, centred on its node) or a full-screen advertisement
// ("AdFullScreen": a backdrop over the whole window, the game's panel with its name, an
// animated card scene and a line about it, the countdown and close button, and the skip button
// of a rewarded video). The video networks build them through this layout.
engine::Node& buildAdvert(engine::Node& parent, engine::AdFormat format, int sequence);

// Which game the `sequence`-th advertisement promotes over `screen`: 0 Klondike, 1 FreeCell,
// 2 Spider.
int advertisedGame(const std::string& screen, int sequence);

// The banner's size in world units: a phone's 320 by 50 banner on a 360-wide screen.
inline constexpr float kBannerWidth = 20.0f;
inline constexpr float kBannerHeight = 3.1f;

}  // namespace design
