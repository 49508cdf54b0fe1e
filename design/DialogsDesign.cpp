/*
 * Assembles the dialogs as node trees under one library node that also carries their colours. Each
 * dialog is a node holding a "Body" with a shade, a panel and the panel's contents; the Body
 * starts inactive, and showing the dialog means activating it. The builders return the Body, and
 * addDialogs collects these pointers for the caller. Captions with a fixed meaning get a
 * translation tag, while the other texts start empty.
 */
#include "design/DialogsDesign.h"

#include <string>

#include "design/Placement.h"
#include "dialogs/CentredRow.h"
#include "dialogs/DialogAbout.h"
#include "dialogs/DialogDefault.h"
#include "dialogs/DialogDefaultColors.h"
#include "dialogs/DialogNotification.h"
#include "dialogs/DialogRateUs.h"
#include "dialogs/ReadMoreGames.h"
#include "engine/Camera.h"
#include "engine/SceneTree.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"
#include "i18n/TextScript.h"

namespace design {

using engine::Color;
using engine::Node;
using engine::Vec2;
using engine::Vec3;
using engine::ui::Image;
using engine::ui::Text;

namespace {
constexpr Vec2 kButton{5.8f, 2.5f};

// Returns the Text rather than its node, so callers that need to add a component go through node()
// or look the node up by name.
Text& text(Node& parent, const std::string& name, Vec3 at, Vec2 size, float fontSize) {
    return placed(parent, name, at, size).addComponent<Text>("", fontSize);
}

Node& button(Node& parent, const std::string& name, Vec3 at, Vec2 size) {
    Node& b = placed(parent, name, at, size);
    b.addComponent<Image>("dialog_button");
    b.addComponent<engine::ui::Button>();
    // Two short lines where a language needs them.
    Text& label = text(b, "Text", {0, 0, 0}, {size.x - 0.8f, size.y - 0.2f}, 0.8f);
    label.setBold(true);
    return b;
}

// A dialog object with its content "Body" over the whole screen, hidden, and its panel.
Node& body(Node& library, const std::string& dialogName, Vec2 panel, Node*& background) {
    // Two nested nodes, so that a component on the outer one stays on an active node while "Body"
    // is hidden. `background` is an output: it is overwritten with the new panel, which the
    // callers then fill.
    Node& dialog = placed(library, dialogName, {0, 0, 0}, engine::Camera::kWorldSize);
    Node& b = placed(dialog, "Body", {0, 0, 0}, engine::Camera::kWorldSize);
    b.addComponent<Image>("dialog_shade");
    b.addComponent<dialogs::DialogDefault>();
    background = &placed(b, "ImageBackground", {0, 0, 0}, panel);
    background->addComponent<Image>("dialog_panel");
    // Hidden before the callers add the contents, so whatever they put under the panel also starts
    // out of sight.
    b.setActive(false);
    return b;
}

Node& aboutBox(Node& library) {
    Node* panel = nullptr;
    Node& b = body(library, "DialogAbout", {17, 19}, panel);
    // This component sits on the Body itself, unlike those of the notification dialog and the rate
    // prompt, which sit on the parent. It is therefore on an inactive node until the box is shown.
    b.addComponent<dialogs::DialogAbout>();
    placed(*panel, "ImageAppLogo", {0, 5.6f, 0}, {5, 5})
        .addComponent<Image>()
        .setRaycastTarget(false);
    text(*panel, "TextAppName", {0, 1.9f, 0}, {15, 2}, 1.5f).setBold(true);
    text(*panel, "TextVersionCaption", {0, 0.0f, 0}, {15, 1.3f}, 0.8f);
    panel->find("TextVersionCaption")->addComponent<i18n::TextScript>("version");
    text(*panel, "TextVersion", {0, -1.3f, 0}, {15, 1.4f}, 1.0f);
    text(*panel, "TextDevelopedCaption", {0, -3.0f, 0}, {15, 1.3f}, 0.8f);
    panel->find("TextDevelopedCaption")->addComponent<i18n::TextScript>("developed_by");
    text(*panel, "TextDeveloped", {0, -4.3f, 0}, {15, 1.4f}, 1.0f);
    button(*panel, "ButtonOK", {0, -7.3f, 0}, kButton);
    return b;
}

Node& notificationDialog(Node& library) {
    Node* panel = nullptr;
    Node& b = body(library, "DialogNotification", {19.5f, 21}, panel);
    // On the outer node, which is not deactivated here, so the component does not depend on the
    // Body being visible.
    b.parent()->addComponent<dialogs::DialogNotification>();
    Node& column = placed(*panel, "PanelVertical", {0, 1.8f, 0}, {18, 15});
    Node& subtitle = placed(column, "PanelSubtitle", {0, 4.8f, 0}, {18, 5});
    // Both children are placed at the row's centre and leave their final positions to the row. At
    // full width the picture and title need 4.6 + 0.8 + 12 = 17.4 of the 18 units.
    subtitle.addComponent<dialogs::CentredRow>().spacing = 0.8f;
    placed(subtitle, "ImageTitleMessage", {0, 0, 0}, {4.6f, 4.6f})
        .addComponent<Image>()
        .setRaycastTarget(false);
    text(subtitle, "TextTitleMessage", {0, 0, 0}, {12, 4.6f}, 1.3f).setBold(true);
    text(column, "TextMessage", {0, -1.6f, 0}, {17.4f, 7.5f}, 1.0f);
    Node& row = placed(*panel, "Buttons2", {0, -8.3f, 0}, {19, kButton.y});
    auto& grid = row.addComponent<engine::ui::GridLayoutGroup>();
    // Three cells and two gaps take 3 * 5.8 + 2 * 0.35 = 18.1 units, which fits the 19-unit row. A
    // wider button or gap has to be checked against this sum.
    grid.cellSize = kButton;
    grid.spacing = {0.35f, 0};
    grid.columns = 3;
    // Left to right: the first, second and third button, as the dialog names them.
    for (const char* name : {"Button2", "Button1", "Button0"})
        button(row, name, {0, 0, 0}, kButton);
    return b;
}

Node& ratePrompt(Node& library) {
    Node* panel = nullptr;
    Node& b = body(library, "DialogRateUs", {18, 15}, panel);
    // The component lives on the outer node and is given the Body explicitly, so it has hold of
    // the part that is hidden.
    b.parent()->addComponent<dialogs::DialogRateUs>().body = &b;
    Text& title = text(*panel, "TextTitle", {0, 4.8f, 0}, {16, 2.4f}, 1.5f);
    title.setBold(true);
    title.node().addComponent<i18n::TextScript>("rate_title");
    text(*panel, "TextMessage", {0, 0.6f, 0}, {16, 5.5f}, 1.0f)
        .node()
        .addComponent<i18n::TextScript>("rate_message");
    Node& row = placed(*panel, "Buttons", {0, -4.8f, 0}, {17, kButton.y});
    auto& grid = row.addComponent<engine::ui::GridLayoutGroup>();
    // Two columns instead of three leave room for wider buttons: 2 * 7.6 + 0.6 = 15.8 of the row's
    // 17 units. The buttons below repeat the cell's size, because their labels are sized from it.
    grid.cellSize = {7.6f, kButton.y};
    grid.spacing = {0.6f, 0};
    grid.columns = 2;
    button(row, "ButtonRateNow", {0, 0, 0}, {7.6f, kButton.y})
        .addComponent<i18n::TextScript>("rate_now");
    button(row, "ButtonNoThanks", {0, 0, 0}, {7.6f, kButton.y})
        .addComponent<i18n::TextScript>("no_thanks");
    return b;
}
}  // namespace

Dialogs addDialogs(Node& root, bool notificationAndRate) {
    Node& library = placed(root, "DialogsLibrary", {0, 0, 0}, engine::Camera::kWorldSize);
    // The palette goes on the library and is filled in before the first dialog is built below it,
    // so its colours are already set while the dialogs are being created.
    auto& palette = library.addComponent<dialogs::DialogDefaultColors>();
    palette.colorBackgroundTransparent = Color::rgb(0x000000, 0.55f);
    palette.colorBackground = Color::rgb(0xfdfbf5);
    palette.colorTexts = Color::rgb(0x2b2b2b);
    palette.colorButtons = Color::rgb(0x2e7d32);
    palette.colorButtonsText = Color::white();
    // The pointers start null. With `notificationAndRate` false, only `about` is set, so callers
    // that pass false must not use the other two.
    Dialogs d;
    if (notificationAndRate) {
        d.notification = &notificationDialog(library);
        d.rate = &ratePrompt(library);
    }
    d.about = &aboutBox(library);
    return d;
}

void buildDialogsScreen(engine::SceneTree&, Node& root) {
    Node& screen = placed(root, "CanvasDialogs", {0, 0, 0}, engine::Camera::kWorldSize);
    placed(screen, "Background", {0, 0, 0}, engine::Camera::kWorldSize)
        .addComponent<Image>("table_felt")
        .setRaycastTarget(false);
    screen.addComponent<dialogs::ReadMoreGames>();
    Node& about = placed(screen, "ButtonAbout", {0, -14, 0}, {9, 2.6f});
    about.addComponent<Image>("button_gold");
    Text& label = text(about, "Label", {0, 0, 0}, {8, 2.2f}, 1.1f);
    label.setColor(Color::rgb(0x3b2a00));
    label.setBold(true);
    label.node().addComponent<i18n::TextScript>("about");
    // Added after the button, so that the dialogs are drawn over the screen's own contents.
    const Dialogs dialogs = addDialogs(screen);
    // The listener copies the node's pointer out of `dialogs`, which is a local and is gone by the
    // time the button is pressed.
    about.addComponent<engine::ui::Button>().addListener(
        [box = dialogs.about] { box->setActive(true); });
}

}  // namespace design
