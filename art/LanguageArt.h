#pragma once

namespace engine {
class PictureBank;
}

namespace art {

// The language chooser's own pictures: the flags (Flags.h) and "language_plate", a light rounded
// button that takes the chooser's marking colour. Its frame is the dialogs' (DialogArt.h).
void addLanguagePictures(engine::PictureBank& bank);

}  // namespace art
