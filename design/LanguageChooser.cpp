#include "design/LanguageChooser.h"

#include <string>

#include "art/Flags.h"
#include "design/Placement.h"
#include "dialogs/DialogChangeLanguage.h"
#include "engine/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"
#include "i18n/TextScript.h"

namespace design {

using engine::Color;
using engine::Node;
using engine::Vec2;
using engine::ui::Image;
using engine::ui::Text;

namespace {
constexpr Color kInk = Color::rgb(0xfdfbf5);
constexpr Color kButtonInk = Color::rgb(0x1d2a22);
constexpr Color kChosen = Color::rgb(0xf2c14e);
constexpr Vec2 kPanel{21, 33};
constexpr Vec2 kCell{9.6f, 3.0f};
constexpr Vec2 kSpacing{0.6f, 0.5f};
constexpr int kColumns = 2;
constexpr Vec2 kFlag{3.0f, 2.0f};

Image& picture(Node& n, const std::string& name) {
    auto& image = n.addComponent<Image>(name);
    image.setRaycastTarget(false);
    return image;
}

// One language: a light plate that takes the marking colour, the flag, and the name in its own
// language (not translated).
void languageButton(Node& grid, const dialogs::DialogChangeLanguage::Language& language) {
    Node& button = placed(grid, "Button_" + language.idiomaID, {0, 0, 0}, kCell);
    button.addComponent<Image>("language_plate");
    button.addComponent<engine::ui::Button>();
    const float flagX = -kCell.x / 2 + 0.4f + kFlag.x / 2;
    picture(placed(button, "Flag", {flagX, 0, 0}, kFlag), art::flagName(language.idiomaID));
    const float labelLeft = flagX + kFlag.x / 2 + 0.4f, labelWidth = kCell.x / 2 - 0.3f - labelLeft;
    Node& label = placed(button, "Label", {labelLeft + labelWidth / 2, 0, 0}, {labelWidth, 2.4f});
    auto& text = label.addComponent<Text>(language.idiomaText, 0.95f, kButtonInk);
    text.setAlign(engine::TextAlign::Left);
    text.setWrap(false);
}
}  // namespace

dialogs::DialogChangeLanguage& buildLanguageChooser(Node& parent, engine::ui::Button* opener,
                                                    engine::ui::Text* name) {
    Node& dialog = placed(parent, "DialogChangeLanguage", {0, 0, 0}, engine::Camera::kWorldSize);
    auto& chooser = dialog.addComponent<dialogs::DialogChangeLanguage>();
    chooser.ButtonLanguage = opener;
    chooser.textIdioma = name;
    chooser.colorActualLanguage = kChosen;

    // The shade takes every press, so the screen behind does not react while it is open.
    Node& body = placed(dialog, "Body", {0, 0, 0}, engine::Camera::kWorldSize * 2.0f);
    body.addComponent<Image>("dialog_shade");
    body.setActive(false);
    Node& panel = placed(body, "ImageBackground", {0, 0, 0}, kPanel);
    panel.addComponent<Image>("language_panel");

    Node& title = placed(panel, "TextTitle", {0, kPanel.y / 2 - 2.0f, 0}, {kPanel.x - 2, 2.6f});
    title.addComponent<Text>("", 1.6f, kInk).setBold(true);
    title.addComponent<i18n::TextScript>("choose_language");

    const int rows = static_cast<int>((chooser.idiomes.size() + kColumns - 1) / kColumns);
    const Vec2 gridSize{kColumns * kCell.x + (kColumns - 1) * kSpacing.x,
                        rows * kCell.y + (rows - 1) * kSpacing.y};
    Node& grid = placed(panel, "GridLanguages", {0, 0.3f, 0}, gridSize);
    auto& layout = grid.addComponent<engine::ui::GridLayoutGroup>();
    layout.cellSize = kCell;
    layout.spacing = kSpacing;
    layout.columns = kColumns;
    for (const auto& language : chooser.idiomes) {
        languageButton(grid, language);
        chooser.banderas.push_back(art::flagName(language.idiomaID));
    }
    chooser.gridLayout = &grid;

    Node& close = placed(panel, "ButtonClose", {0, -kPanel.y / 2 + 2.2f, 0}, {8, 2.6f});
    close.addComponent<Image>("button_gold");
    close.addComponent<engine::ui::Button>().addListener([&body] { body.setActive(false); });
    Node& closeLabel = placed(close, "Label", {0, 0, 0}, {7, 2.2f});
    closeLabel.addComponent<Text>("", 1.15f, Color::rgb(0x3b2a00)).setBold(true);
    closeLabel.addComponent<i18n::TextScript>("close");
    return chooser;
}

void layLanguageChooser(Node& dialog, engine::Layout layout, Vec2 world) {
    const bool wide = layout == engine::Layout::Landscape;
    // Wide: three columns, the title and the close button side by side above them.
    const int columns = wide ? 3 : kColumns;
    const Vec2 panelSize = wide ? Vec2{32, 21} : kPanel;
    dialog.setSize(world);
    Node& panel = *dialog.find("Body/ImageBackground");
    panel.setSize(panelSize);
    const float top = panelSize.y / 2 - (wide ? 1.9f : 2.0f);
    Node& title = *panel.find("TextTitle");
    title.setLocalPosition({wide ? -4.0f : 0, top, 0});
    title.setSize({wide ? 22 : panelSize.x - 2, 2.6f});
    panel.find("ButtonClose")
        ->setLocalPosition(
            {wide ? panelSize.x / 2 - 5 : 0, wide ? top : -panelSize.y / 2 + 2.2f, 0});

    Node& grid = *panel.find("GridLanguages");
    auto& group = *grid.getComponent<engine::ui::GridLayoutGroup>();
    const int rows = static_cast<int>((grid.childCount() + columns - 1) / columns);
    group.columns = columns;
    grid.setSize(
        {columns * kCell.x + (columns - 1) * kSpacing.x, rows * kCell.y + (rows - 1) * kSpacing.y});
    grid.setLocalPosition({0, wide ? -1.4f : 0.3f, 0});
    group.layout();
}

}  // namespace design
