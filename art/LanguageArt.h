#pragma once

namespace engine {
class PictureBank;
}

namespace art {

// The language chooser's pictures: the flags (Flags.h), "language_plate" (a light rounded
// button that takes the chooser's marking colour), "language_panel" (the chooser's panel) and
// "dialog_shade" (the dimming laid over the screen behind a dialog).
void addLanguagePictures(engine::PictureBank& bank);

}  // namespace art
