#pragma once

namespace engine {
class PictureBank;
}

namespace art {

// Pictures of the dialogs, all white so that the palette tints them: "dialog_shade" (the flat
// cover behind a dialog), "dialog_panel" (a rounded panel), "dialog_button" (a rounded button);
// and "ic_launcher", the app's icon.
void addDialogPictures(engine::PictureBank& bank);

}  // namespace art
