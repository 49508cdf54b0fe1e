#include "design/KlondikeSettingsScreen.h"

#include <string>

#include "app/TextToSpeechZarpo.h"
#include "app/Util.h"
#include "design/CardsAndMotionScreen.h"
#include "design/DialogsDesign.h"
#include "design/LanguageChooser.h"
#include "design/Placement.h"
#include "design/SettingsRows.h"
#include "engine/Camera.h"
#include "engine/SceneTree.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "games/klondike/CanvasConfig.h"
#include "i18n/TextScript.h"

namespace design {

using engine::Color;
using engine::Node;
using engine::Vec2;
using engine::Vec3;
using engine::ui::Image;
using engine::ui::Text;

namespace {
constexpr Color kInk = kSettingsInk;
constexpr float kRowHeight = kSettingsRowHeight;

// Where the screen's rows lie in one layout.
struct SettingsDesign {
    float rowWidth;
    Vec3 title;
    Vec3 note;        // the card and play choices hold from the next deal
    Vec3 toggles[4];  // Spanish cards, three cards, easy movements, speech
    Vec3 language;
    Vec3 links[3];  // cards and motion, report a problem, share
    float linkHeight;
    Vec3 back;
};

// Upright: one column, the back button at the foot.
constexpr SettingsDesign kPortrait{
    .rowWidth = 19.5f,
    .title = {0, 17.0f, 0},
    .note = {0, 14.6f, 0},
    .toggles = {{0, 12.2f, 0}, {0, 8.4f, 0}, {0, 4.6f, 0}, {0, 0.8f, 0}},
    .language = {0, -3.0f, 0},
    .links = {{0, -6.6f, 0}, {0, -9.6f, 0}, {0, -12.6f, 0}},
    .linkHeight = kSettingsLinkHeight,
    .back = {0, -15.6f, 0},
};

// Wide: the play choices and speech on the left; the language, the other rows, thinner, and
// back on the right, all above the banner. Above the rows a toast finds room over the title.
constexpr SettingsDesign kLandscape{
    .rowWidth = 17.5f,
    .title = {0, 9.4f, 0},
    .note = {0, 7.3f, 0},
    .toggles = {{-9.8f, 5.0f, 0}, {-9.8f, 1.4f, 0}, {-9.8f, -2.2f, 0}, {-9.8f, -5.8f, 0}},
    .language = {9.8f, 5.0f, 0},
    .links = {{9.8f, 1.85f, 0}, {9.8f, -0.75f, 0}, {9.8f, -3.35f, 0}},
    .linkHeight = 2.3f,
    .back = {9.8f, -6.1f, 0},
};

// Any layout other than Landscape gets the upright design.
const SettingsDesign& designFor(engine::Layout layout) {
    return layout == engine::Layout::Landscape ? kLandscape : kPortrait;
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
    layLinkButton(*screen.find("ButtonCardsAndMotion"), d.links[0], d.rowWidth, d.linkHeight);
    layLinkButton(*screen.find("ButtonSendBug"), d.links[1], d.rowWidth, d.linkHeight);
    layLinkButton(*screen.find("ButtonShare"), d.links[2], d.rowWidth, d.linkHeight);
    layBackButton(screen, d.back);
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
    settingsPicture(screen, "Background", "table_felt");

    Node& title = made(screen, "TextTitle");
    title.addComponent<Text>("", 2.2f, kInk).setBold(true);
    title.addComponent<i18n::TextScript>("settings");
    Node& note = made(screen, "TextNextDeal");
    note.addComponent<Text>("", 0.7f, kInk);
    note.addComponent<i18n::TextScript>("settings_next_deal");

    config.toggleSpanishCards = &toggleRow(screen, "ToggleSpanishCards", "spanish_cards");
    config.toggleDestapades3Cartes =
        &toggleRow(screen, "ToggleDestapades3Cartes", "turn_three_cards");
    config.toggleEasyMovements = &toggleRow(screen, "ToggleEasyMovements", "easy_movements");
    config.toggleSonido = &toggleRow(screen, "ToggleSonido", "speech");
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

    // How the cards look and move, on a page of its own.
    linkButton(screen, "ButtonCardsAndMotion", "cards_and_motion",
               [&tree] { tree.loadScreen(kCardsAndMotionScreen); });
    // The problem report and sharing, until the menus carry them.
    linkButton(screen, "ButtonSendBug", "send_bug",
               [&tree] { app::Util::SendEmail(tree.services()); });
    linkButton(screen, "ButtonShare", "share", [&config] { app::Util::share(config); });

    backButton(screen, "MainSceneZorarured");

    addDialogs(screen, false);
    buildLanguageChooser(*screen.find("DialogsLibrary"), &opener, &name);
    laySettings(screen, tree.camera().layout(), tree.camera().worldSize());
}

// Does nothing when the settings screen is not under this root, so it may be called while another
// screen is shown.
void relayKlondikeSettingsScreen(engine::SceneTree& tree, Node& root) {
    if (Node* screen = root.find("CanvasConfig"))
        laySettings(*screen, tree.camera().layout(), tree.camera().worldSize());
}

}  // namespace design
