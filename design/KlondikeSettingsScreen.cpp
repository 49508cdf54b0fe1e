#include "design/KlondikeSettingsScreen.h"

#include <functional>
#include <string>

#include "app/TextToSpeechZarpo.h"
#include "app/Util.h"
#include "design/DialogsDesign.h"
#include "design/LanguageChooser.h"
#include "design/Placement.h"
#include "engine/Camera.h"
#include "engine/SceneTree.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "games/klondike/CanvasConfig.h"
#include "i18n/TextScript.h"
#include "shell/BackButton.h"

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
    Vec3 note;        // the card and play choices hold from the next deal
    Vec3 toggles[4];  // Spanish cards, three cards, easy movements, speech
    Vec3 language;
    Vec3 links[2];  // report a problem, share
    Vec3 back;
};

// Upright: one column, the back button at the foot.
constexpr SettingsDesign kPortrait{
    .rowWidth = 19.5f,
    .title = {0, 15.0f, 0},
    .note = {0, 12.5f, 0},
    .toggles = {{0, 10.0f, 0}, {0, 6.2f, 0}, {0, 2.4f, 0}, {0, -1.4f, 0}},
    .language = {0, -5.2f, 0},
    .links = {{0, -8.8f, 0}, {0, -11.8f, 0}},
    .back = {0, -15.6f, 0},
};

// Wide: the play choices and speech on the left; the language, the other rows and back on the
// right, row for row, all above the banner.
constexpr SettingsDesign kLandscape{
    .rowWidth = 17.5f,
    .title = {0, 9.4f, 0},
    .note = {0, 7.3f, 0},
    .toggles = {{-9.8f, 5.0f, 0}, {-9.8f, 1.4f, 0}, {-9.8f, -2.2f, 0}, {-9.8f, -5.8f, 0}},
    .language = {9.8f, 5.0f, 0},
    .links = {{9.8f, 1.4f, 0}, {9.8f, -2.2f, 0}},
    .back = {9.8f, -5.8f, 0},
};

const SettingsDesign& designFor(engine::Layout layout) {
    return layout == engine::Layout::Landscape ? kLandscape : kPortrait;
}

// Nodes are made where they start (`made`) and placed by laySettings, for either layout.
Image& picture(Node& parent, const std::string& name, const std::string& pic) {
    auto& image = made(parent, name).addComponent<Image>(pic);
    image.setRaycastTarget(false);
    return image;
}

// A whole row takes the tap: its caption on the left, the check box on the right.
Toggle& toggleRow(Node& parent, const std::string& name) {
    Node& row = made(parent, name);
    row.addComponent<Image>("hud_panel");
    auto& toggle = row.addComponent<Toggle>();
    picture(row, "Box", "toggle_off");
    Node& check = made(row, "Checkmark");
    check.addComponent<Image>("toggle_on").setRaycastTarget(false);
    toggle.setCheckmark(&check);
    made(row, "Label").addComponent<Text>("", 1.05f, kInk).setAlign(engine::TextAlign::Left);
    return toggle;
}

void layToggleRow(Node& row, Vec3 at, float width) {
    row.setLocalPosition(at);
    row.setSize({width, kRowHeight});
    const float boxX = width / 2 - kBoxSide / 2 - 0.7f;
    for (const char* part : {"Box", "Checkmark"}) {
        row.find(part)->setLocalPosition({boxX, 0, 0});
        row.find(part)->setSize({kBoxSide, kBoxSide});
    }
    const float labelWidth = width - kBoxSide - 2.4f;
    Node& label = *row.find("Label");
    label.setLocalPosition({-width / 2 + 0.8f + labelWidth / 2, 0, 0});
    label.setSize({labelWidth, kRowHeight - 0.4f});
}

void layLanguageRow(Node& row, Vec3 at, float width) {
    row.setLocalPosition(at);
    row.setSize({width, kRowHeight});
    row.find("Label")->setLocalPosition({-width / 4 + 0.3f, 0, 0});
    row.find("Label")->setSize({width / 2 - 1.4f, kRowHeight - 0.4f});
    row.find("TextIdioma")->setLocalPosition({width / 2 - 7.35f, 0, 0});
    row.find("TextIdioma")->setSize({5.6f, kRowHeight - 0.4f});
    row.find("ButtonLanguage")->setLocalPosition({width / 2 - 2.4f, 0, 0});
    row.find("ButtonLanguage")->setSize({3.3f, 2.2f});
}

// A plain row that does one thing when tapped.
void linkButton(Node& parent, const std::string& name, const char* tag,
                std::function<void()> onClick) {
    Node& row = made(parent, name);
    row.addComponent<Image>("hud_panel");
    row.addComponent<engine::ui::Button>().addListener(std::move(onClick));
    Node& label = made(row, "Label");
    label.addComponent<Text>("", 1.05f, kInk);
    label.addComponent<i18n::TextScript>(tag);
}

void layLinkButton(Node& row, Vec3 at, float width) {
    row.setLocalPosition(at);
    row.setSize({width, kLinkHeight});
    row.find("Label")->setSize({width - 1.6f, kLinkHeight - 0.4f});
}

// The caption of a toggle row: it carries the translated text, so a change of language re-texts
// it at once.
Node& caption(const Toggle& row) {
    return *row.node().find("Label");
}

void laySettings(Node& screen, engine::Layout layout, Vec2 world) {
    const SettingsDesign& d = designFor(layout);
    screen.setSize(world);
    screen.find("Background")->setSize(world);
    screen.find("TextTitle")->setLocalPosition(d.title);
    screen.find("TextTitle")->setSize({20, 3});
    screen.find("TextNextDeal")->setLocalPosition(d.note);
    screen.find("TextNextDeal")->setSize({d.rowWidth, 0.8f});
    const char* toggles[] = {"ToggleSpanishCards", "ToggleDestapades3Cartes", "ToggleEasyMovements",
                             "ToggleSonido"};
    for (int i = 0; i < 4; ++i) layToggleRow(*screen.find(toggles[i]), d.toggles[i], d.rowWidth);
    layLanguageRow(*screen.find("RowLanguage"), d.language, d.rowWidth);
    layLinkButton(*screen.find("ButtonSendBug"), d.links[0], d.rowWidth);
    layLinkButton(*screen.find("ButtonShare"), d.links[1], d.rowWidth);
    Node& back = *screen.find("ButtonBack");
    back.setLocalPosition(d.back);
    back.setSize({9, 2.6f});
    back.find("Label")->setLocalPosition({0.7f, 0, 0});
    back.find("Label")->setSize({6.8f, 2.2f});
    // The dialogs' shades cover the whole world area; their panels are halved in a wide one by
    // the dialogs themselves.
    Node& dialogs = *screen.find("DialogsLibrary");
    dialogs.setSize(world);
    for (Node* dialog : dialogs.children()) {
        dialog->setSize(world);
        if (Node* body = dialog->find("Body")) body->setSize(world);
    }
}
}  // namespace

void buildKlondikeSettingsScreen(engine::SceneTree& tree, Node& root) {
    Node& screen = made(root, "CanvasConfig");
    auto& config = screen.addComponent<klondike::CanvasConfig>();
    picture(screen, "Background", "table_felt");

    Node& title = made(screen, "TextTitle");
    title.addComponent<Text>("", 2.2f, kInk).setBold(true);
    title.addComponent<i18n::TextScript>("settings");
    Node& note = made(screen, "TextNextDeal");
    note.addComponent<Text>("", 0.7f, kInk);
    note.addComponent<i18n::TextScript>("settings_next_deal");

    config.toggleSpanishCards = &toggleRow(screen, "ToggleSpanishCards");
    caption(*config.toggleSpanishCards).addComponent<i18n::TextScript>("spanish_cards");
    config.toggleDestapades3Cartes = &toggleRow(screen, "ToggleDestapades3Cartes");
    caption(*config.toggleDestapades3Cartes).addComponent<i18n::TextScript>("turn_three_cards");
    config.toggleEasyMovements = &toggleRow(screen, "ToggleEasyMovements");
    caption(*config.toggleEasyMovements).addComponent<i18n::TextScript>("easy_movements");
    config.toggleSonido = &toggleRow(screen, "ToggleSonido");
    caption(*config.toggleSonido).addComponent<i18n::TextScript>("speech");
    screen.createChild("TextToSpeechZarpo").addComponent<app::TextToSpeechZarpo>();

    // The language: its caption, the current language's name and flag; the flag opens the
    // chooser.
    Node& language = made(screen, "RowLanguage");
    language.addComponent<Image>("hud_panel").setRaycastTarget(false);
    Node& languageCaption = made(language, "Label");
    languageCaption.addComponent<Text>("", 1.05f, kInk).setAlign(engine::TextAlign::Left);
    languageCaption.addComponent<i18n::TextScript>("choose_language");
    auto& name = made(language, "TextIdioma").addComponent<Text>("", 1.05f, kInk);
    name.setAlign(engine::TextAlign::Right);
    Node& flag = made(language, "ButtonLanguage");
    flag.addComponent<Image>("flag_en");
    auto& opener = flag.addComponent<engine::ui::Button>();

    // The problem report and sharing, until the menus carry them.
    linkButton(screen, "ButtonSendBug", "send_bug",
               [&tree] { app::Util::SendEmail(tree.services()); });
    linkButton(screen, "ButtonShare", "share", [&config] { app::Util::share(config); });

    Node& back = made(screen, "ButtonBack");
    back.addComponent<Image>("button_back");
    screen.addComponent<shell::BackButton>().ButtonBack = &back.addComponent<engine::ui::Button>();
    Node& backLabel = made(back, "Label");
    backLabel.addComponent<Text>("", 1.15f, Color::rgb(0x3b2a00)).setBold(true);
    backLabel.addComponent<i18n::TextScript>("back");

    addDialogs(screen, false);
    buildLanguageChooser(*screen.find("DialogsLibrary"), &opener, &name);
    laySettings(screen, tree.camera().layout(), tree.camera().worldSize());
}

void relayKlondikeSettingsScreen(engine::SceneTree& tree, Node& root) {
    if (Node* screen = root.find("CanvasConfig"))
        laySettings(*screen, tree.camera().layout(), tree.camera().worldSize());
}

}  // namespace design
