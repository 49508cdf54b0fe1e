#include "design/DropdownDesign.h"

#include <string>

#include "design/Placement.h"
#include "engine/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"
#include "shell/ButtonDropdown.h"

namespace design {

using engine::Color;
using engine::Node;
using engine::Vec2;
using engine::ui::Button;
using engine::ui::Image;

namespace {
// World units per panel unit: the panel keeps the sizes and speeds of a 1080-pixel-wide screen.
constexpr float kUnit = engine::Camera::kWorldSize.x / 1080.0f;
constexpr float kTop = engine::Camera::kWorldSize.y / 2 / kUnit;  // the top edge, 960
constexpr Vec2 kPanel{760, 650};
constexpr Vec2 kEntry{720, 94};
// Up, the panel's bottom edge touches the screen's top edge; down, its top lies just below
// the top bar.
constexpr float kAnchorY = kTop + kPanel.y / 2 - 55;

void entry(Node& panel, const std::string& name, const std::string& icon) {
    Node& b = placed(panel, name, {0, 0, 0}, kEntry);
    b.addComponent<Image>("menu_button_dark");
    b.addComponent<Button>();
    placed(b, "Icon", {-kEntry.x / 2 + 56, 3, 0}, {58, 58})
        .addComponent<Image>(icon)
        .setRaycastTarget(false);
    Node& label = placed(b, "Label", {50, 3, 0}, {kEntry.x - 190, 64});
    label.addComponent<engine::ui::Text>("", 44, Color::rgb(0xfdfbf5))
        .setAlign(engine::TextAlign::Left);
}
}  // namespace

shell::ButtonDropdown& addDropdown(Node& menu, bool moving) {
    Node& root = placed(menu, "Dropdown", {0, kAnchorY * kUnit, 0}, {0, 0});
    root.setLocalScale({kUnit, kUnit, 1});

    // Beside the open panel, a press closes it; the screen behind dims a little.
    Node& close = placed(root, "CloseArea", {0, -kAnchorY, 0}, {4000, 4000});
    close.addComponent<Image>("dropdown_shade", Color::rgb(0x000000, 0.35f));
    auto& closeButton = close.addComponent<Button>();
    close.setActive(false);

    const float left = -1080.0f / 2 + 14;
    Node& panel = placed(root, "VerticalLayout", {left + kPanel.x / 2, 55, 0}, kPanel);
    panel.addComponent<Image>("dropdown_panel");
    auto& column = panel.addComponent<engine::ui::VerticalLayoutGroup>();
    column.spacing = 8;
    column.paddingTop = 20;
    entry(panel, "ButtonShare", "dropdown_share");
    entry(panel, "ButtonRate", "dropdown_rate");
    entry(panel, "ButtonSendMail", "dropdown_mail");
    entry(panel, "ButtonMyAPPs", "dropdown_apps");
    entry(panel, "ButtonAbout", "dropdown_about");
    entry(panel, "ButtonLanguage", "dropdown_language");

    // Where the store button sits on the right, mirrored.
    const float buttonY = 18.3f / kUnit - kAnchorY;
    Node& opener = placed(root, "ButtonMenu", {-9.85f / kUnit, buttonY, 0}, {86, 86});
    opener.addComponent<Image>("dropdown_button");
    auto& openButton = opener.addComponent<Button>();

    // Added once its entries exist: it finds and wires them as it is created.
    auto& dropdown = root.addComponent<shell::ButtonDropdown>();
    dropdown.panelDropdown = &panel;
    dropdown.isMoviment = moving;
    dropdown.closeArea = &close;
    openButton.addListener([&dropdown] { dropdown.MovePanel(); });
    closeButton.addListener([&dropdown] { dropdown.closeMenu(); });
    return dropdown;
}

}  // namespace design
