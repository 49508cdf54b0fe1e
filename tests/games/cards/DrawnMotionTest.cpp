// Cards are drawn where their motion stands at each display frame, between the fixed steps the
// rules run on: a display faster than the steps shows a new picture on every frame.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Node.h"
#include "engine/SceneTree.h"
#include "engine/ui/Image.h"
#include "games/cards/Flip.h"
#include "games/cards/Glide.h"
#include "tests/games/freecell/FreeCellFixture.h"
#include "tests/games/klondike/KlondikeFixture.h"
#include "tests/games/spider/SpiderFixture.h"

namespace cards::test {
namespace {

// Holds copies, not references to the node, so a picture taken while the cards are posed can still
// be compared after the pose is gone.
struct Drawn {
    std::string picture;
    engine::Rect rect;
    float rotationY;
    // Floats are compared exactly on purpose: the smallest shift or turn counts as a new picture,
    // and a tolerance would report slow motion as a repeat.
    bool operator==(const Drawn& o) const {
        return picture == o.picture && rect.x == o.rect.x && rect.y == o.rect.y &&
               rect.w == o.rect.w && rect.h == o.rect.h && rotationY == o.rotationY;
    }
};

// Every card as a frame would draw it.
std::vector<Drawn> picture(const CardTable& table) {
    std::vector<Drawn> out;
    for (engine::Node* card : table.allCards()) {
        const auto* image = card->getComponent<engine::ui::Image>();
        // A card without an Image still gets an entry, with an empty name, so its place and turn
        // are compared as well.
        out.push_back({image ? image->picture() : "", card->worldRect(), card->worldRotationY()});
    }
    return out;
}

// A glide short of its aim or a turn not yet flat.
bool cardsMove(const CardTable& table) {
    for (engine::Node* card : table.allCards()) {
        // A card may lack either component, so each is tested for null before use. One card in
        // motion is enough to answer true.
        if (auto* glide = card->getComponent<Glide>();
            glide && card->position() != glide->endPosition)
            return true;
        if (auto* flip = card->getComponent<Flip>(); flip && flip->isFlip) return true;
    }
    return false;
}

// Holds a function that opens the table rather than a table, so each test starts from its own
// fresh deal.
struct DealCase {
    const char* name;
    std::function<std::unique_ptr<CardTable>()> open;
};
// GoogleTest finds this by name and argument type and uses it to print the parameter in its
// messages.
void PrintTo(const DealCase& c, std::ostream* os) {
    *os << c.name;
}

class DrawnMotion : public ::testing::TestWithParam<DealCase> {};

TEST_P(DrawnMotion, EveryDisplayFrameOfTheDealShowsANewPicture) {
    auto table = GetParam().open();
    std::vector<Drawn> last;
    bool lastMoved = false;
    int movingFrames = 0, repeated = 0;
    // At 60 frames a second this is 480 frames, or eight seconds.
    for (int frame = 0; frame < 60 * 8; ++frame) {
        table->step();
        // Read outside drawPosed, so it judges motion by where the last fixed step left the cards.
        const bool moves = cardsMove(*table);
        std::vector<Drawn> now;
        // The picture has to be taken inside the callback, since the cards stand in their posed
        // places only while it runs.
        table->tree.drawPosed([&] { now = picture(*table); });
        // Both this frame and the one before must be in motion, as a still table rightly repeats
        // its picture. With motion seen as no, yes, yes, yes, no, two pairs are compared.
        if (moves && lastMoved) {
            ++movingFrames;
            if (now == last) ++repeated;
        }
        last = std::move(now);
        lastMoved = moves;
    }
    EXPECT_GT(movingFrames, 60);  // the deal was seen moving for a second at least
    EXPECT_EQ(repeated, 0) << "of " << movingFrames << " frames in motion";
}

TEST_P(DrawnMotion, TheRulesSeeOnlyTheFixedSteps) {
    auto table = GetParam().open();
    // Stops while the deal is still running and between two fixed steps; on a step or at rest, the
    // posed picture would equal the stepped one.
    for (int frame = 0; frame < 61; ++frame) table->step();
    const std::vector<Drawn> before = picture(*table);
    std::vector<Drawn> posed;
    table->tree.drawPosed([&] { posed = picture(*table); });
    EXPECT_FALSE(posed == before);  // most of a step ahead, some card is elsewhere
    // Once drawPosed returns, every card must be back exactly where the step left it, or drawing
    // would change what the rules read.
    EXPECT_TRUE(picture(*table) == before);
}

// The case names become part of the test names, so they must be unique and hold only letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Tables, DrawnMotion,
    ::testing::Values(DealCase{"Klondike",
                               [] {
                                   // open takes different arguments on each table, so it is called
                                   // on the concrete type before the pointer is turned into a
                                   // CardTable, through which the table is later destroyed.
                                   auto t = std::make_unique<klondike::test::KlondikeTable>();
                                   t->open(false, false);
                                   return std::unique_ptr<CardTable>(std::move(t));
                               }},
                      DealCase{"Spider",
                               [] {
                                   auto t = std::make_unique<spider::test::SpiderTable>();
                                   t->open(1);
                                   return std::unique_ptr<CardTable>(std::move(t));
                               }},
                      DealCase{"FreeCell",
                               [] {
                                   auto t = std::make_unique<freecell::test::FreeCellTable>();
                                   t->open();
                                   return std::unique_ptr<CardTable>(std::move(t));
                               }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace cards::test
