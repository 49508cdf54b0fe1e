#pragma once

#include <functional>

#include "engine/Component.h"
#include "engine/Keys.h"

namespace engine {
class Node;
}

namespace dialogs {

class DialogDefaultColors;

// The frame every dialog is built on. It sits on the dialog's content "Body", whose grandparent
// carries the palette: it colours the dialog with the palette and shows the panel
// "ImageBackground" at half size on a landscape screen.
class DialogDefault : public engine::ComponentOf<DialogDefault> {
  public:
    // Apply the palette.
    bool isDefaultColours = true;
    // Follow the device's orientation every frame.
    bool isAutoScale = false;
    // The palette found on the grandparent.
    DialogDefaultColors* dialogsColors = nullptr;
    // The panel, the child "ImageBackground".
    engine::Node* imageBackground = nullptr;
    // A dialog laid out for wide screens of its own keeps its panel whole there.
    bool isHalvedWhenWide = true;
    // Keys the dialog takes while open (true when taken), before its buttons' focus does.
    std::function<bool(const engine::KeyPress&)> keys;

    void remapReferences(const engine::NodeMap& map) override;

    // The back key while the dialog is open: its close or OK button, if it has one; a dialog
    // without one keeps the key from the screen beneath.
    void backKey();

  protected:
    void created() override;
    void shown() override;
    void hidden() override;
    void frame() override;

  private:
    void scalePanel(float s);
    void applyPalette();
};

}  // namespace dialogs
