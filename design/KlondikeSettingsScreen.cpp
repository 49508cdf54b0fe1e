#include "design/KlondikeSettingsScreen.h"

#include <functional>
#include <string>

#include "app/Util.h"
#include "design/Placement.h"
#include "engine/Camera.h"
#include "engine/SceneTree.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "games/klondike/CanvasConfig.h"
#include "i18n/TextScript.h"

namespace design {

using engine::Color;
using engine::Node;
using engine::Vec2;
using engine::Vec3;
using engine::ui::Image;
using engine::ui::Text;
using engine::ui::Toggle;

namespace {
constexpr Color kInk = Color::rgb(0xfdfbf5);
constexpr float kRowHeight = 3.4f;
constexpr float kLinkHeight = 2.6f;
constexpr float kBoxSide = 2.2f;

// Where the screen's rows lie in one layout.
struct SettingsDesign {
    float rowWidth;
    Vec3 title;
    Vec3 toggles[3];  // Spanish cards, three cards, easy movements
    Vec3 links[2];    // report a problem, share
    Vec3 back;
};

// Upright: one column, the back button at the foot.
constexpr SettingsDesign kPortrait{
    .rowWidth = 19.5f,
    .title = {0, 13.5f, 0},
    .toggles = {{0, 6.5f, 0}, {0, 2.3f, 0}, {0, -1.9f, 0}},
    .links = {{0, -6.3f, 0}, {0, -9.5f, 0}},
    .back = {0, -14.0f, 0},
};

// Wide: the play choices on the left, the other rows on the right, back in the middle below.
constexpr SettingsDesign kLandscape{
    .rowWidth = 17.0f,
    .title = {0, 8.4f, 0},
    .toggles = {{-9.3f, 3.9f, 0}, {-9.3f, 0.1f, 0}, {-9.3f, -3.7f, 0}},
    .links = {{9.3f, 3.9f, 0}, {9.3f, 0.1f, 0}},
    .back = {0, -8.6f, 0},
};

Image& picture(Node& parent, const std::string& name, const std::string& pic, Vec3 at, Vec2 size) {
    auto& image = placed(parent, name, at, size).addComponent<Image>(pic);
    image.setRaycastTarget(false);
    return image;
}

// A whole row takes the tap: its caption on the left, the check box on the right.
Toggle& toggleRow(Node& parent, const std::string& name) {
    Node& row = placed(parent, name, {0, 0, 0}, {0, 0});
    row.addComponent<Image>("hud_panel");
    auto& toggle = row.addComponent<Toggle>();
    picture(row, "Box", "toggle_off", {0, 0, 0}, {kBoxSide, kBoxSide});
    Node& check = placed(row, "Checkmark", {0, 0, 0}, {kBoxSide, kBoxSide});
    check.addComponent<Image>("toggle_on").setRaycastTarget(false);
    toggle.setCheckmark(&check);
    auto& caption = placed(row, "Label", {0, 0, 0}, {0, 0}).addComponent<Text>("", 1.05f, kInk);
    caption.setAlign(engine::TextAlign::Left);
    return toggle;
}

void layToggleRow(Node& row, Vec3 at, float width) {
    row.setLocalPosition(at);
    row.setSize({width, kRowHeight});
    const float boxX = width / 2 - kBoxSide / 2 - 0.7f;
    row.find("Box")->setLocalPosition({boxX, 0, 0});
    row.find("Checkmark")->setLocalPosition({boxX, 0, 0});
    const float labelWidth = width - kBoxSide - 2.4f;
    Node& label = *row.find("Label");
    label.setLocalPosition({-width / 2 + 0.8f + labelWidth / 2, 0, 0});
    label.setSize({labelWidth, kRowHeight - 0.4f});
}

// A plain row that does one thing when tapped.
void linkButton(Node& parent, const std::string& name, const char* tag,
                std::function<void()> onClick) {
    Node& row = placed(parent, name, {0, 0, 0}, {0, 0});
    row.addComponent<Image>("hud_panel");
    row.addComponent<engine::ui::Button>().addListener(std::move(onClick));
    Node& label = placed(row, "Label", {0, 0, 0}, {0, 0});
    label.addComponent<Text>("", 1.05f, kInk);
    label.addComponent<i18n::TextScript>(tag);
}

void layLinkButton(Node& row, Vec3 at, float width) {
    row.setLocalPosition(at);
    row.setSize({width, kLinkHeight});
    row.find("Label")->setSize({width - 1.6f, kLinkHeight - 0.4f});
}

void laySettings(Node& screen, const SettingsDesign& d, Vec2 world) {
    screen.setSize(world);
    screen.find("Background")->setSize(world);
    screen.find("TextTitle")->setLocalPosition(d.title);
    const char* toggles[] = {"ToggleSpanishCards", "ToggleDestapades3Cartes",
                             "ToggleEasyMovements"};
    for (int i = 0; i < 3; ++i) layToggleRow(*screen.find(toggles[i]), d.toggles[i], d.rowWidth);
    layLinkButton(*screen.find("ButtonSendBug"), d.links[0], d.rowWidth);
    layLinkButton(*screen.find("ButtonShare"), d.links[1], d.rowWidth);
    screen.find("ButtonBack")->setLocalPosition(d.back);
}

const SettingsDesign& designFor(engine::Layout layout) {
    return layout == engine::Layout::Landscape ? kLandscape : kPortrait;
}
}  // namespace

void buildKlondikeSettingsScreen(engine::SceneTree& tree, Node& root) {
    Node& screen = placed(root, "CanvasConfig", {0, 0, 0}, {0, 0});
    auto& config = screen.addComponent<klondike::CanvasConfig>();
    picture(screen, "Background", "table_felt", {0, 0, 0}, {0, 0});

    Node& title = placed(screen, "TextTitle", {0, 0, 0}, {20, 3});
    title.addComponent<Text>("", 2.2f, kInk).setBold(true);
    title.addComponent<i18n::TextScript>("settings");

    config.toggleSpanishCards = &toggleRow(screen, "ToggleSpanishCards");
    config.toggleSpanishCards->node().addComponent<i18n::TextScript>("spanish_cards");
    config.toggleDestapades3Cartes = &toggleRow(screen, "ToggleDestapades3Cartes");
    config.toggleDestapades3Cartes->node().addComponent<i18n::TextScript>("turn_three_cards");
    config.toggleEasyMovements = &toggleRow(screen, "ToggleEasyMovements");
    config.toggleEasyMovements->node().addComponent<i18n::TextScript>("easy_movements");

    // The problem report and sharing, until the menus carry them.
    linkButton(screen, "ButtonSendBug", "send_bug",
               [&tree] { app::Util::SendEmail(tree.services()); });
    linkButton(screen, "ButtonShare", "share", [&config] { app::Util::share(config); });

    // Until the menus exist, back leads to the Klondike table.
    Node& back = placed(screen, "ButtonBack", {0, 0, 0}, {9, 2.6f});
    back.addComponent<Image>("button_back");
    back.addComponent<engine::ui::Button>().addListener(
        [&tree] { tree.loadScreen("GameSceneZorarured"); });
    Node& backLabel = placed(back, "Label", {0.7f, 0, 0}, {6.8f, 2.2f});
    backLabel.addComponent<Text>("", 1.15f, Color::rgb(0x3b2a00)).setBold(true);
    backLabel.addComponent<i18n::TextScript>("back");

    const engine::Camera& camera = tree.camera();
    laySettings(screen, designFor(camera.layout()), camera.worldSize());
}

void relayKlondikeSettingsScreen(engine::SceneTree& tree, Node& root) {
    const engine::Camera& camera = tree.camera();
    if (Node* screen = root.find("CanvasConfig"))
        laySettings(*screen, designFor(camera.layout()), camera.worldSize());
}

}  // namespace design
