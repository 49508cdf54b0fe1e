/*
 * Builds the language chooser as a dialog node with a hidden "Body" that holds the shade, the
 * panel, the title, a grid of language buttons and the close button. The languages come from the
 * DialogChangeLanguage component, so it is added first and its list sets the number of rows, the
 * buttons and the flag names. The caller's button and text are handed to that component, which
 * gets the grid once it is filled.
 */
#include "design/LanguageChooser.h"

#include <string>

#include "art/Flags.h"
#include "design/Placement.h"
#include "dialogs/DialogChangeLanguage.h"
#include "dialogs/DialogDefault.h"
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
constexpr Color kChosen = Color::rgb(0xf2c14e);
// The panel has to hold the whole grid: two columns take 2 * 9.6 + 0.6 = 19.8 of its width of 21.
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
    // The position is only a start: the grid's layout group arranges the buttons.
    Node& button = placed(grid, "Button_" + language.idiomaID, {0, 0, 0}, kCell);
    button.addComponent<Image>("language_plate");
    button.addComponent<engine::ui::Button>();
    // Measured from the button's centre: the flag is centred at -4.8 + 0.4 + 1.5 = -2.9 and ends
    // at -1.4. The label starts 0.4 further on, at -1.0, and is 5.5 wide, ending 0.3 before the
    // button's right edge.
    const float flagX = -kCell.x / 2 + 0.4f + kFlag.x / 2;
    picture(placed(button, "Flag", {flagX, 0, 0}, kFlag), art::flagName(language.idiomaID));
    const float labelLeft = flagX + kFlag.x / 2 + 0.4f, labelWidth = kCell.x / 2 - 0.3f - labelLeft;
    Node& label = placed(button, "Label", {labelLeft + labelWidth / 2, 0, 0}, {labelWidth, 2.4f});
    auto& text = label.addComponent<Text>(language.idiomaText, 0.95f);
    text.setAlign(engine::TextAlign::Left);
    // A long name stays on one line, as the cell has height for just one.
    text.setWrap(false);
}
}  // namespace

dialogs::DialogChangeLanguage& buildLanguageChooser(Node& library, engine::ui::Button* opener,
                                                    engine::ui::Text* name) {
    Node& dialog = placed(library, "DialogChangeLanguage", {0, 0, 0}, engine::Camera::kWorldSize);
    auto& chooser = dialog.addComponent<dialogs::DialogChangeLanguage>();
    chooser.ButtonLanguage = opener;
    chooser.textIdioma = name;
    chooser.colorActualLanguage = kChosen;

    // The shade takes every press, so the screen behind does not react while it is open.
    Node& body = placed(dialog, "Body", {0, 0, 0}, engine::Camera::kWorldSize * 2.0f);
    body.addComponent<Image>("dialog_shade");
    body.addComponent<dialogs::DialogDefault>();
    // Only the body is hidden; the dialog node with the chooser component stays active.
    body.setActive(false);
    Node& panel = placed(body, "ImageBackground", {0, 0, 0}, kPanel);
    panel.addComponent<Image>("dialog_panel");

    Node& title = placed(panel, "TextTitle", {0, kPanel.y / 2 - 2.0f, 0}, {kPanel.x - 2, 2.6f});
    title.addComponent<Text>("", 1.6f).setBold(true);
    title.addComponent<i18n::TextScript>("choose_language");

    // Its buttons keep their own colours: the frame leaves alone what lies in a "Grid".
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
        // Filled in the order of idiomes, so a flag name and its language share an index.
        chooser.banderas.push_back(art::flagName(language.idiomaID));
    }
    chooser.gridLayout = &grid;

    Node& close = placed(panel, "ButtonClose", {0, -kPanel.y / 2 + 2.2f, 0}, {8, 2.6f});
    close.addComponent<Image>("dialog_button");
    // Closing hides the body and destroys nothing, so the dialog can be opened again.
    close.addComponent<engine::ui::Button>().addListener([&body] { body.setActive(false); });
    Node& closeLabel = placed(close, "Text", {0, 0, 0}, {7, 2.2f});
    closeLabel.addComponent<Text>("", 1.15f).setBold(true);
    closeLabel.addComponent<i18n::TextScript>("close");
    return chooser;
}

}  // namespace design
