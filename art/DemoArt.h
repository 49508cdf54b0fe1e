#pragma once

namespace engine {
class PictureBank;
}

namespace art {

// Pictures of the demo screen: "demo_felt", "demo_tile", "demo_target", "demo_button",
// "demo_disc".
void addDemoPictures(engine::PictureBank& bank);

}  // namespace art
