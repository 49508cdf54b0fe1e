#pragma once

namespace engine {
class Node;
}

namespace shell {
class ButtonDropdown;
}

namespace design {

// The drop-down menu of a menu screen, added last under `menu` (the screen's world-sized
// canvas) so that it lies over the screen: "Dropdown", in the panel's units (a pixel of a
// 1080 by 1920 screen), holds the close area "CloseArea", the panel "VerticalLayout" with its six
// entries, hidden above the top edge, and the menu button "ButtonMenu" in the top-left corner.
// `moving`: the panel glides, else it jumps. Its about and language entries need the about box
// and the language chooser on the screen.
shell::ButtonDropdown& addDropdown(engine::Node& menu, bool moving);

}  // namespace design
