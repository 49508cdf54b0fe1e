/*
 * Makes the parts of a settings page and, in separate functions, gives them their places and
 * sizes, so a page can be laid again for another layout without rebuilding its nodes. The two
 * halves meet through child names such as "Box", "Checkmark" and "Label": a lay function looks up
 * what its partner made and dereferences it unchecked, so the make function has to run first, and
 * a child renamed in one must be renamed in the other.
 */
#include "design/SettingsRows.h"

#include "design/Placement.h"
#include "engine/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "i18n/TextScript.h"
#include "shell/BackButton.h"

namespace design {

using engine::Node;
using engine::Vec3;
using engine::ui::Image;
using engine::ui::Text;
using engine::ui::Toggle;

namespace {
constexpr float kBoxSide = 2.2f;
}  // namespace

Image& settingsPicture(Node& parent, const std::string& name, const std::string& pic) {
    auto& image = made(parent, name).addComponent<Image>(pic);
    image.setRaycastTarget(false);
    return image;
}

// The Toggle sits on the row itself, and the box and check mark are pictures that let presses
// through, so a tap on them still reaches the row.
Toggle& toggleRow(Node& parent, const std::string& name, const std::string& tag) {
    Node& row = made(parent, name);
    row.addComponent<Image>("hud_panel");
    auto& toggle = row.addComponent<Toggle>();
    settingsPicture(row, "Box", "toggle_off");
    Node& check = made(row, "Checkmark");
    check.addComponent<Image>("toggle_on").setRaycastTarget(false);
    toggle.setCheckmark(&check);
    // The caption carries the translated text, so a change of language re-texts it at once.
    Node& label = made(row, "Label");
    label.addComponent<Text>("", 1.05f, kSettingsInk).setAlign(engine::TextAlign::Left);
    label.addComponent<i18n::TextScript>(tag);
    return toggle;
}

void layToggleRow(Node& row, Vec3 at, float width) {
    row.setLocalPosition(at);
    row.setSize({width, kSettingsRowHeight});
    // The box keeps 0.7 clear of the right edge: for a width of 20 its centre is at 10 - 1.1 - 0.7
    // = 8.2.
    const float boxX = width / 2 - kBoxSide / 2 - 0.7f;
    for (const char* part : {"Box", "Checkmark"}) {
        row.find(part)->setLocalPosition({boxX, 0, 0});
        row.find(part)->setSize({kBoxSide, kBoxSide});
    }
    const float labelWidth = width - kBoxSide - 2.4f;
    Node& label = *row.find("Label");
    // The caption starts 0.8 in from the left edge: at width 20 it is 15.4 wide, centred at -1.5,
    // and ends at 6.2, which is 0.9 short of the box.
    label.setLocalPosition({-width / 2 + 0.8f + labelWidth / 2, 0, 0});
    label.setSize({labelWidth, kSettingsRowHeight - 0.4f});
}

void linkButton(Node& parent, const std::string& name, const char* tag,
                std::function<void()> onClick) {
    Node& row = made(parent, name);
    row.addComponent<Image>("hud_panel");
    row.addComponent<engine::ui::Button>().addListener(std::move(onClick));
    Node& label = made(row, "Label");
    label.addComponent<Text>("", 1.05f, kSettingsInk);
    label.addComponent<i18n::TextScript>(tag);
}

void layLinkButton(Node& row, Vec3 at, float width, float height) {
    row.setLocalPosition(at);
    row.setSize({width, height});
    row.find("Label")->setSize({width - 1.6f, height - 0.4f});
}

Node& backButton(Node& screen, const std::string& scene) {
    Node& back = made(screen, "ButtonBack");
    back.addComponent<Image>("button_back");
    auto& key = screen.addComponent<shell::BackButton>();
    key.scene = scene;
    key.ButtonBack = &back.addComponent<engine::ui::Button>();
    Node& label = made(back, "Label");
    label.addComponent<Text>("", 1.15f, engine::Color::rgb(0x3b2a00)).setBold(true);
    label.addComponent<i18n::TextScript>("back");
    return back;
}

void layBackButton(Node& screen, Vec3 at) {
    Node& back = *screen.find("ButtonBack");
    back.setLocalPosition(at);
    back.setSize({9, 2.6f});
    // Set off centre, the caption leaves 1.8 free on the button's left and 0.4 on its right.
    back.find("Label")->setLocalPosition({0.7f, 0, 0});
    back.find("Label")->setSize({6.8f, 2.2f});
}

}  // namespace design
