#pragma once

namespace engine {
class PictureBank;
}

namespace art {

// Pictures of the finish screens: "finish_star" (a gold star in a soft glow, shown over each
// mode with a win) and "finish_panel" (the plate behind the result).
void addFinishPictures(engine::PictureBank& bank);

}  // namespace art
