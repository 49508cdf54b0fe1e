#include "design/CardsAndMotionScreen.h"

#include "app/TextToSpeechZarpo.h"
#include "design/Placement.h"
#include "design/SettingsRows.h"
#include "engine/Camera.h"
#include "engine/SceneTree.h"
#include "engine/ui/Text.h"
#include "games/klondike/CanvasConfig.h"
#include "games/klondike/SceneManagerZarpo.h"
#include "i18n/TextScript.h"

namespace design {

using engine::Node;
using engine::Vec2;
using engine::Vec3;
using engine::ui::Text;

namespace {

constexpr const char* kRows[] = {"ToggleFourColourDeck", "ToggleLargeIndices",
                                 "ToggleReducedMotion", "ToggleLeftHanded", "ToggleStillWinnable"};
constexpr int kRowCount = sizeof kRows / sizeof *kRows;

// Where the page's rows lie in one layout.
struct PageDesign {
    float rowWidth;
    float lastRowWidth;  // the readout's row, whose caption is the longest
    Vec3 title;
    Vec3 note;
    float noteWidth;
    Vec3 toggles[kRowCount];  // in the order of kRows
    Vec3 back;
};

// Upright: one column under the title, the back button at the foot.
constexpr PageDesign kPortrait{
    .rowWidth = 19.5f,
    .lastRowWidth = 19.5f,
    .title = {0, 15.0f, 0},
    .note = {0, 12.5f, 0},
    .noteWidth = 19.5f,
    .toggles = {{0, 10.0f, 0}, {0, 6.2f, 0}, {0, 2.4f, 0}, {0, -1.4f, 0}, {0, -5.2f, 0}},
    .back = {0, -15.6f, 0},
};

// Wide: how the cards look on the left, how the table moves and lies on the right, what it
// tells across the foot.
constexpr PageDesign kLandscape{
    .rowWidth = 17.5f,
    .lastRowWidth = 37.1f,
    .title = {0, 9.4f, 0},
    .note = {0, 7.3f, 0},
    .noteWidth = 37.0f,
    .toggles =
        {{-9.8f, 5.0f, 0}, {-9.8f, 1.4f, 0}, {9.8f, 5.0f, 0}, {9.8f, 1.4f, 0}, {0, -2.2f, 0}},
    .back = {0, -5.8f, 0},
};

const PageDesign& designFor(engine::Layout layout) {
    return layout == engine::Layout::Landscape ? kLandscape : kPortrait;
}

void layPage(Node& screen, engine::Layout layout, Vec2 world) {
    const PageDesign& d = designFor(layout);
    screen.setSize(world);
    screen.find("Background")->setSize(world);
    put(screen.find("TextTitle"), d.title, {20, 3});
    put(screen.find("TextNote"), d.note, {d.noteWidth, 0.8f});
    for (int i = 0; i < kRowCount; ++i)
        layToggleRow(*screen.find(kRows[i]), d.toggles[i],
                     i == kRowCount - 1 ? d.lastRowWidth : d.rowWidth);
    layBackButton(screen, d.back);
}

}  // namespace

void buildCardsAndMotionScreen(engine::SceneTree& tree, Node& root) {
    Node& screen = made(root, "CanvasConfig");
    auto& config = screen.addComponent<klondike::CanvasConfig>();
    settingsPicture(screen, "Background", "table_felt");

    Node& title = made(screen, "TextTitle");
    title.addComponent<Text>("", 2.2f, kSettingsInk).setBold(true);
    title.addComponent<i18n::TextScript>("cards_and_motion");
    Node& note = made(screen, "TextNote");
    note.addComponent<Text>("", 0.7f, kSettingsInk);
    note.addComponent<i18n::TextScript>("cards_motion_note");

    config.toggleFourColourDeck = &toggleRow(screen, kRows[0], "four_colour_deck");
    config.toggleLargeIndices = &toggleRow(screen, kRows[1], "large_indices");
    config.toggleReducedMotion = &toggleRow(screen, kRows[2], "reduced_motion");
    config.toggleLeftHanded = &toggleRow(screen, kRows[3], "left_handed");
    config.toggleStillWinnable = &toggleRow(screen, kRows[4], "show_still_winnable");
    // Reads a toggle's caption aloud when speech is on, as on the settings page.
    screen.createChild("TextToSpeechZarpo").addComponent<app::TextToSpeechZarpo>();

    backButton(screen, klondike::SceneManagerZarpo::ConfigGameScene);
    layPage(screen, tree.camera().layout(), tree.camera().worldSize());
}

void relayCardsAndMotionScreen(engine::SceneTree& tree, Node& root) {
    if (Node* screen = root.find("CanvasConfig"))
        layPage(*screen, tree.camera().layout(), tree.camera().worldSize());
}

}  // namespace design
