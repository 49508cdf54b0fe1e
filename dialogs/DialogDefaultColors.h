#pragma once

#include "engine/Component.h"
#include "engine/Math.h"

namespace dialogs {

// The developer library's palette, held once on the dialogs' root for every dialog below it.
class DialogDefaultColors : public engine::ComponentOf<DialogDefaultColors> {
  public:
    // The shade that covers the screen behind a dialog's panel.
    engine::Color colorBackgroundTransparent = engine::Color::rgb(0x000000, 0.6f);
    // The panel "ImageBackground".
    engine::Color colorBackground = engine::Color::white();
    // Every text of a dialog.
    engine::Color colorTexts = engine::Color::black();
    // The buttons' normal colour; highlighted and pressed are derived from it.
    engine::Color colorButtons = engine::Color::rgb(0x2e7d32);
    // The texts inside buttons.
    engine::Color colorButtonsText = engine::Color::white();
};

}  // namespace dialogs
