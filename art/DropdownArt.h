#pragma once

namespace engine {
class PictureBank;
}

namespace art {

// Pictures of the menus' drop-down panel: "dropdown_button" (three bars on a round plate, the
// top-left button that opens it), "dropdown_panel" (the panel), "dropdown_shade" (a flat cover
// for the area beside it, tinted by the design) and the entries' icons "dropdown_share",
// "dropdown_rate", "dropdown_mail", "dropdown_apps", "dropdown_about" and "dropdown_language".
void addDropdownPictures(engine::PictureBank& bank);

}  // namespace art
