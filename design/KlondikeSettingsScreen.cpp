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
constexpr Vec2 kRow{19.5f, 3.4f};
constexpr float kBoxSide = 2.2f;

Image& picture(Node& parent, const std::string& name, const std::string& pic, Vec3 at, Vec2 size) {
    auto& image = placed(parent, name, at, size).addComponent<Image>(pic);
    image.setRaycastTarget(false);
    return image;
}

// A whole row takes the tap: its caption on the left, the check box on the right.
Toggle& toggleRow(Node& parent, const std::string& name, float y) {
    Node& row = placed(parent, name, {0, y, 0}, kRow);
    row.addComponent<Image>("hud_panel");
    auto& toggle = row.addComponent<Toggle>();
    const float boxX = kRow.x / 2 - kBoxSide / 2 - 0.7f;
    picture(row, "Box", "toggle_off", {boxX, 0, 0}, {kBoxSide, kBoxSide});
    Node& check = placed(row, "Checkmark", {boxX, 0, 0}, {kBoxSide, kBoxSide});
    check.addComponent<Image>("toggle_on").setRaycastTarget(false);
    toggle.setCheckmark(&check);
    const float labelWidth = kRow.x - kBoxSide - 2.4f;
    Node& label = placed(row, "Label", {-kRow.x / 2 + 0.8f + labelWidth / 2, 0, 0},
                         {labelWidth, kRow.y - 0.4f});
    auto& caption = label.addComponent<Text>("", 1.05f, kInk);
    caption.setAlign(engine::TextAlign::Left);
    return toggle;
}

// A plain row that does one thing when tapped.
void linkButton(Node& parent, const std::string& name, const char* tag, float y,
                std::function<void()> onClick) {
    Node& row = placed(parent, name, {0, y, 0}, {kRow.x, 2.6f});
    row.addComponent<Image>("hud_panel");
    row.addComponent<engine::ui::Button>().addListener(std::move(onClick));
    Node& label = placed(row, "Label", {0, 0, 0}, {kRow.x - 1.6f, 2.2f});
    label.addComponent<Text>("", 1.05f, kInk);
    label.addComponent<i18n::TextScript>(tag);
}

// The caption of a toggle row: it carries the translated text, so a change of language re-texts
// it at once.
Node& caption(const Toggle& row) {
    return *row.node().find("Label");
}
}  // namespace

void buildKlondikeSettingsScreen(engine::SceneTree& tree, Node& root) {
    Node& screen = placed(root, "CanvasConfig", {0, 0, 0}, engine::Camera::kWorldSize);
    auto& config = screen.addComponent<klondike::CanvasConfig>();
    picture(screen, "Background", "table_felt", {0, 0, 0}, engine::Camera::kWorldSize);

    Node& title = placed(screen, "TextTitle", {0, 15.0f, 0}, {20, 3});
    title.addComponent<Text>("", 2.2f, kInk).setBold(true);
    title.addComponent<i18n::TextScript>("settings");

    config.toggleSpanishCards = &toggleRow(screen, "ToggleSpanishCards", 10.0f);
    caption(*config.toggleSpanishCards).addComponent<i18n::TextScript>("spanish_cards");
    config.toggleDestapades3Cartes = &toggleRow(screen, "ToggleDestapades3Cartes", 6.2f);
    caption(*config.toggleDestapades3Cartes).addComponent<i18n::TextScript>("turn_three_cards");
    config.toggleEasyMovements = &toggleRow(screen, "ToggleEasyMovements", 2.4f);
    caption(*config.toggleEasyMovements).addComponent<i18n::TextScript>("easy_movements");
    config.toggleSonido = &toggleRow(screen, "ToggleSonido", -1.4f);
    caption(*config.toggleSonido).addComponent<i18n::TextScript>("speech");
    screen.createChild("TextToSpeechZarpo").addComponent<app::TextToSpeechZarpo>();

    // The language: its caption, the current language's name and flag; the flag opens the
    // chooser.
    Node& language = placed(screen, "RowLanguage", {0, -5.2f, 0}, kRow);
    language.addComponent<Image>("hud_panel").setRaycastTarget(false);
    Node& languageCaption =
        placed(language, "Label", {-kRow.x / 4 + 0.3f, 0, 0}, {kRow.x / 2 - 1.4f, kRow.y - 0.4f});
    languageCaption.addComponent<Text>("", 1.05f, kInk).setAlign(engine::TextAlign::Left);
    languageCaption.addComponent<i18n::TextScript>("choose_language");
    Node& languageName = placed(language, "TextIdioma", {2.4f, 0, 0}, {5.6f, kRow.y - 0.4f});
    auto& name = languageName.addComponent<Text>("", 1.05f, kInk);
    name.setAlign(engine::TextAlign::Right);
    Node& flag = placed(language, "ButtonLanguage", {kRow.x / 2 - 2.4f, 0, 0}, {3.3f, 2.2f});
    flag.addComponent<Image>("flag_en");
    auto& opener = flag.addComponent<engine::ui::Button>();

    // The problem report and sharing, until the menus carry them.
    linkButton(screen, "ButtonSendBug", "send_bug", -8.8f,
               [&tree] { app::Util::SendEmail(tree.services()); });
    linkButton(screen, "ButtonShare", "share", -11.8f, [&config] { app::Util::share(config); });

    Node& back = placed(screen, "ButtonBack", {0, -15.6f, 0}, {9, 2.6f});
    back.addComponent<Image>("button_back");
    screen.addComponent<shell::BackButton>().ButtonBack = &back.addComponent<engine::ui::Button>();
    Node& backLabel = placed(back, "Label", {0.7f, 0, 0}, {6.8f, 2.2f});
    backLabel.addComponent<Text>("", 1.15f, Color::rgb(0x3b2a00)).setBold(true);
    backLabel.addComponent<i18n::TextScript>("back");

    addDialogs(screen, false);
    buildLanguageChooser(*screen.find("DialogsLibrary"), &opener, &name);
}

}  // namespace design
