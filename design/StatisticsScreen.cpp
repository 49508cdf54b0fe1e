/*
 * Shows each game's statistics as a page of eight rows with one column per mode. The list in
 * games() drives everything: registration gives the scene tree a build and a relay callback for
 * each entry. Building creates the named nodes, reads the figures from the prefs and then calls
 * layStats, which finds the nodes by name and places them. A relay runs layStats alone, so the
 * figures stay as they were read when the page was built. The row index ties together the
 * captions, the field names and the cases in shown(), so all three must keep the same order.
 */
#include "design/StatisticsScreen.h"

#include <string>
#include <vector>

#include "art/SpiderArt.h"
#include "art/TableArt.h"
#include "design/Placement.h"
#include "engine/Camera.h"
#include "engine/SceneTree.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "games/cards/ClockText.h"
#include "games/cards/Statistics.h"
#include "i18n/TextScript.h"
#include "shell/BackButton.h"

namespace design {

using engine::Color;
using engine::Node;
using engine::Vec2;
using engine::Vec3;
using engine::ui::Image;
using engine::ui::Text;

namespace {
constexpr Color kInk = Color::rgb(0xfdfbf5);
constexpr Color kSoftInk = Color::rgb(0xcfe6d6);

// The rows, in the order shown, under their translated captions.
constexpr const char* kRowTags[] = {"stats_played",    "stats_won",         "stats_win_rate",
                                    "stats_streak",    "stats_best_streak", "best_score",
                                    "stats_best_time", "stats_fewest_moves"};
constexpr std::size_t kRows = std::size(kRowTags);
// The extra one is the win rate, which is not stored. A field added to the statistics stops the
// build here until it gets a caption; its name in kRowFields and its case in shown() must be added
// by hand.
static_assert(kRows == std::size(cards::Statistics::kFields) + 1);
// The stored field each row shows; the win rate is worked out.
constexpr const char* kRowFields[] = {"played",      "won",        "win_rate",  "streak",
                                      "best_streak", "best_score", "best_time", "fewest_moves"};

// The mode number picks the stored figures and also ends the names of the column's nodes.
struct StatsMode {
    int mode;
    std::string picture;  // above its column; none for a game of one mode
};

struct StatsGame {
    std::string screen;
    std::string game;  // its name in the statistics' keys
    const char* gameTag;
    std::string menu;  // where back leads
    std::vector<StatsMode> modes;
};

// Built on the first call and kept until the program ends. The registered callbacks hold
// references to the entries, so the list must not change afterwards.
const std::vector<StatsGame>& games() {
    static const std::vector<StatsGame> all{
        {"StatisticsKlondike",
         "klondike",
         "klondike",
         "MainSceneZorarured",
         {{0, art::modeName(true, 1)},
          {1, art::modeName(true, 3)},
          {2, art::modeName(false, 1)},
          {3, art::modeName(false, 3)}}},
        {"StatisticsSpider",
         "spider",
         "spider",
         "MainSceneSpider",
         {{0, art::spiderModeName(0)}, {1, art::spiderModeName(1)}, {2, art::spiderModeName(2)}}},
        {"StatisticsFreeCell", "freecell", "freecell", "MainSceneFreeCell", {{0, ""}}},
    };
    return all;
}

// Where the page's parts lie in one layout.
struct StatsDesign {
    Vec3 title;
    Vec3 game;
    float headerY;
    // Centre of row 0. Row r lies r * rowStep lower, so the last one in portrait is at 8.0 - 7 *
    // 2.5 = -9.5.
    float firstRowY;
    // Larger than rowHeight, which leaves a gap between the strips: 0.3 in portrait, 0.15 in
    // landscape.
    float rowStep;
    float rowHeight;
    float labelLeft;  // the captions' column
    float labelWidth;
    float valuesLeft;  // the modes' columns share what is left up to valuesRight
    float valuesRight;
    Vec3 back;
    Vec2 backSize;
};

constexpr StatsDesign kPortrait{
    .title = {0, 16.2f, 0},
    .game = {0, 13.8f, 0},
    .headerY = 10.8f,
    .firstRowY = 8.0f,
    .rowStep = 2.5f,
    .rowHeight = 2.2f,
    .labelLeft = -10.4f,
    .labelWidth = 8.4f,
    .valuesLeft = -2.0f,
    .valuesRight = 10.6f,
    .back = {0, -13.4f, 0},
    .backSize = {9.8f, 2.6f},
};

// Wide: the back button in the top-left corner, the rows above the banner.
constexpr StatsDesign kLandscape{
    .title = {0, 9.7f, 0},
    .game = {0, 7.7f, 0},
    .headerY = 5.6f,
    .firstRowY = 3.6f,
    .rowStep = 1.5f,
    .rowHeight = 1.35f,
    .labelLeft = -16.0f,
    .labelWidth = 12.0f,
    .valuesLeft = -3.0f,
    .valuesRight = 15.0f,
    .back = {-16.0f, 9.6f, 0},
    .backSize = {6.4f, 2.2f},
};

const StatsDesign& designFor(engine::Layout layout) {
    return layout == engine::Layout::Landscape ? kLandscape : kPortrait;
}

// For example, row 2 of mode 0 gives "Stat_win_rate_0". The row's caption has the same name
// without the mode at the end.
std::string valueKey(std::size_t row, int mode) {
    return std::string("Stat_") + kRowFields[row] + "_" + std::to_string(mode);
}

// The text of one figure, with the case numbers following the order of kRowTags. Best values show
// a dash until the first win.
std::string shown(const cards::GameStatistics& s, std::size_t row) {
    const bool anyWin = s.won > 0;
    switch (row) {
        case 0:
            return std::to_string(s.played);
        case 1:
            return std::to_string(s.won);
        case 2:
            return std::to_string(s.winRate()) + "%";
        case 3:
            return std::to_string(s.streak);
        case 4:
            return std::to_string(s.bestStreak);
        case 5:
            // A best score of 0 is shown as it is once there is a win, whereas a best time or
            // fewest moves of 0 counts as not recorded.
            return anyWin ? std::to_string(s.bestScore) : "-";
        case 6:
            return anyWin && s.bestTime > 0 ? cards::clockText(s.bestTime) : "-";
        default:
            return anyWin && s.fewestMoves > 0 ? std::to_string(s.fewestMoves) : "-";
    }
}

// Works everything out afresh from the layout, so it can run any number of times on the same
// nodes.
void layStats(Node& screen, const StatsGame& g, engine::Layout layout, Vec2 world) {
    const StatsDesign& d = designFor(layout);
    screen.setSize(world);
    screen.find("Background")->setSize(world);
    put(screen.find("TextTitle"), d.title, {20, 2.4f});
    put(screen.find("TextGame"), d.game, {20, 1.6f});
    // The strips reach half a unit past the captions and the values. In portrait they run from
    // -10.9 to 11.1, so their centre is at 0.1 and not at 0.
    const float left = d.labelLeft - 0.5f;
    const float right = d.valuesRight + 0.5f;
    for (std::size_t r = 0; r < kRows; ++r)
        put(screen.find("StatRow" + std::to_string(r)),
            {(left + right) / 2, d.firstRowY - d.rowStep * static_cast<float>(r), 0},
            {right - left, d.rowHeight});
    const auto columns = static_cast<float>(g.modes.size());
    // Each game in the list has at least one mode, so this never divides by zero. Klondike's four
    // modes in portrait get 12.6 / 4 = 3.15 units each, the first centred at -2.0 + 1.575 =
    // -0.425.
    const float colWidth = (d.valuesRight - d.valuesLeft) / columns;
    for (std::size_t m = 0; m < g.modes.size(); ++m) {
        const float x = d.valuesLeft + colWidth * (static_cast<float>(m) + 0.5f);
        // Square pictures, at most 2.4 wide. The column's width takes over only below 2.8 units:
        // five modes in portrait would get 2.52 each and pictures of 2.12.
        const float side = std::min(colWidth - 0.4f, 2.4f);
        put(screen.find("ImageMode" + std::to_string(g.modes[m].mode)), {x, d.headerY, 0},
            {side, side});
        for (std::size_t r = 0; r < kRows; ++r)
            put(screen.find(valueKey(r, g.modes[m].mode)),
                {x, d.firstRowY - d.rowStep * static_cast<float>(r), 0},
                {colWidth - 0.3f, d.rowHeight});
    }
    // The captions are placed by their left edge, so half the width is added to reach the centre
    // that put() is given.
    for (std::size_t r = 0; r < kRows; ++r)
        put(screen.find(std::string("Stat_") + kRowFields[r]),
            {d.labelLeft + d.labelWidth / 2, d.firstRowY - d.rowStep * static_cast<float>(r), 0},
            {d.labelWidth, d.rowHeight});
    put(screen.find("ButtonBack"), d.back, d.backSize);
    put(screen.find("ButtonBack/Label"), {0, 0, 0}, {d.backSize.x - 0.8f, d.backSize.y - 0.6f});
}

// Starts empty: captions are filled through a TextScript, figures through setText.
Text& text(Node& parent, const std::string& name, float size, Color color) {
    return made(parent, name).addComponent<Text>("", size, color);
}

void buildStats(engine::SceneTree& tree, Node& root, const StatsGame& g) {
    Node& screen = made(root, "CanvasStatistics");
    made(screen, "Background").addComponent<Image>("table_felt").setRaycastTarget(false);
    Text& title = text(screen, "TextTitle", 2.0f, kInk);
    title.setBold(true);
    title.node().addComponent<i18n::TextScript>("statistics");
    text(screen, "TextGame", 1.3f, Color::rgb(0xffd54a))
        .node()
        .addComponent<i18n::TextScript>(g.gameTag);
    // Made before the captions and figures so that the strips are drawn beneath them.
    for (std::size_t r = 0; r < kRows; ++r)
        made(screen, "StatRow" + std::to_string(r))
            .addComponent<Image>("hud_panel")
            .setRaycastTarget(false);

    for (std::size_t r = 0; r < kRows; ++r) {
        Text& label = text(screen, std::string("Stat_") + kRowFields[r], 0.85f, kSoftInk);
        label.setAlign(engine::TextAlign::Left);
        label.node().addComponent<i18n::TextScript>(kRowTags[r]);
    }
    const engine::Prefs& prefs = tree.services().prefs();
    for (const StatsMode& m : g.modes) {
        // The node is made even without a picture, as for FreeCell, because layStats looks it up
        // for each mode.
        Node& header = made(screen, "ImageMode" + std::to_string(m.mode));
        if (!m.picture.empty()) header.addComponent<Image>(m.picture).setRaycastTarget(false);
        const cards::GameStatistics s = cards::Statistics::read(prefs, g.game, m.mode);
        for (std::size_t r = 0; r < kRows; ++r) {
            Text& value = text(screen, valueKey(r, m.mode), 1.0f, kInk);
            value.setText(shown(s, r));
            value.setBold(true);
            value.setWrap(false);
        }
    }

    Node& back = made(screen, "ButtonBack");
    back.addComponent<Image>("button_back");
    // One component on the screen serves both the back key and the button on the page, so the two
    // lead to the same menu.
    auto& backKey = screen.addComponent<shell::BackButton>();
    backKey.scene = g.menu;
    backKey.ButtonBack = &back.addComponent<engine::ui::Button>();
    Text& backLabel = text(back, "Label", 1.15f, Color::rgb(0x3b2a00));
    backLabel.setBold(true);
    backLabel.node().addComponent<i18n::TextScript>("back");

    // Comes last because it looks up the nodes made above by name.
    layStats(screen, g, tree.camera().layout(), tree.camera().worldSize());
}
}  // namespace

void registerStatisticsScreens(engine::SceneTree& tree) {
    // This has to stay a reference to the list's own entry: the callbacks capture it and run long
    // after the loop, when a copy would be gone.
    for (const StatsGame& g : games())
        tree.registerScreen(
            g.screen, [&g](engine::SceneTree& t, Node& root) { buildStats(t, root, g); },
            [&g](engine::SceneTree& t, Node& root) {
                // Without a built page under the root there is nothing to place.
                if (Node* screen = root.find("CanvasStatistics"))
                    layStats(*screen, g, t.camera().layout(), t.camera().worldSize());
            });
}

}  // namespace design
