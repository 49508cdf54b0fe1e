// The table fits the screen in both orientations, even with a column at the pile-length limit.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/Node.h"
#include "engine/ui/Image.h"
#include "games/spider/GamePrefSpider.h"
#include "tests/games/spider/SpiderFixture.h"

namespace spider::test {
namespace {

using engine::Node;
using engine::Rect;

struct ScreenCase {
    int width, height;
};
// GoogleTest finds this overload by argument lookup and prints a failing case as 1080x1920 instead
// of raw bytes.
void PrintTo(const ScreenCase& c, std::ostream* os) {
    *os << c.width << "x" << c.height;
}

class SpiderLayoutFits : public SpiderFixture, public ::testing::WithParamInterface<ScreenCase> {};

// Half a pixel of slack on each side absorbs float rounding: on a screen from 0 to 1080, a left
// edge at -0.4 passes and one at -0.6 fails.
bool inside(const Rect& r, const Rect& screen) {
    return r.x >= screen.x - 0.5f && r.y >= screen.y - 0.5f &&
           r.x + r.w <= screen.x + screen.w + 0.5f && r.y + r.h <= screen.y + screen.h + 0.5f;
}

TEST_P(SpiderLayoutFits, AColumnAtTheLimitTheStockAndTheSuitPicturesStayOnScreen) {
    table.tree.camera().setScreenSize(GetParam().width, GetParam().height);
    table.deal(GamePrefSpider::PALS_4);
    // 10 face-down cards and a king-to-ace run make 23; resize then appends two aces of suit 2 to
    // reach 25.
    std::vector<std::string> column(10, "~2#3");
    for (int r = 13; r >= 1; --r) column.push_back(CardSpider(r, 1).ToString());
    column.resize(25, "1#2");
    table.lay({.tableau = {{column, column}}});
    const Rect screen{0, 0, static_cast<float>(GetParam().width),
                      static_cast<float>(GetParam().height)};
    const auto& camera = table.tree.camera();
    // The last card of a column lies furthest from its base, so it is the one to leave the screen
    // first. Pile 9 gets no cards here, so its own node is measured in its place.
    std::vector<const Node*> shown{table.pileCards(0).back(), table.pileCards(9).empty()
                                                                  ? &table.pile(9)
                                                                  : table.pileCards(9).back()};
    for (const Node* s : table.game().piloTapat->children()) shown.push_back(s);
    for (const auto* image : table.game().imagesPiloFinal) shown.push_back(&image->node());
    for (const Node* n : shown)
        EXPECT_TRUE(inside(camera.worldToScreen(n->worldRect()), screen)) << n->name();
    // Guards the check above: with fewer cards laid, the last card would prove nothing about the
    // limit.
    EXPECT_EQ(table.pileCards(0).size(), 25u);
}

INSTANTIATE_TEST_SUITE_P(Spider, SpiderLayoutFits,
                         ::testing::Values(ScreenCase{1080, 1920}, ScreenCase{1920, 1080},
                                           ScreenCase{720, 1280}),
                         [](const auto& info) {
                             return std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height);
                         });

}  // namespace
}  // namespace spider::test
