#pragma once

#include "engine/AdStage.h"

namespace engine {
class Node;
}

namespace design {

// The app's own advertisements, each promoting one of the collection's three games in turn:
// a banner ("AdBanner", 20 by 3.1 units, centred on its node) or a full-screen advertisement
// ("AdFullScreen": a backdrop over the whole window, the game's panel with its name, an
// animated card scene and a line about it, the countdown and close button, and the skip button
// of a rewarded video). The video networks build them through this layout.
engine::Node& buildAdvert(engine::Node& parent, engine::AdFormat format, int sequence);

// The banner's size in world units: a phone's 320 by 50 banner on a 360-wide screen.
inline constexpr float kBannerWidth = 20.0f;
inline constexpr float kBannerHeight = 3.1f;

}  // namespace design
