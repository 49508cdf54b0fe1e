// Undo and redo on the three tables: after random play of every kind of action, each undo lays
// the exact table the action began from and each redo the one it left; refused while dealing,
// finishing on its own and after the end.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "engine/Keys.h"
#include "engine/Node.h"
#include "engine/SceneTree.h"
#include "engine/TreeDump.h"
#include "engine/ui/Text.h"
#include "games/cards/CardDrag.h"
#include "games/cards/CardNodes.h"
#include "games/cards/Counter.h"
#include "games/cards/UndoHistory.h"
#include "games/freecell/GamePrefFreeCell.h"
#include "games/spider/CardSpider.h"
#include "games/spider/GamePrefSpider.h"
#include "tests/games/cards/RandomPlay.h"
#include "tests/games/freecell/FreeCellFixture.h"
#include "tests/games/klondike/KlondikeFixture.h"
#include "tests/games/spider/SpiderFixture.h"

namespace cards::test {
namespace {

using engine::Node;
using engine::Vec2;

// The first line where two tables differ, to read a failure by.
std::string firstDifference(const std::string& want, const std::string& got) {
    // Offsets a and b mark where the current line starts in each text, and both texts are walked
    // in step. When one text runs out first, its line reads as empty: "x" against "x" then "y"
    // reports an empty want and a got of "y".
    std::size_t a = 0, b = 0;
    while (a < want.size() || b < got.size()) {
        const std::size_t ea = want.find('\n', a), eb = got.find('\n', b);
        // When the last line has no line break, find gives npos and the count becomes huge; substr
        // cuts it at the end of the text.
        const std::string la = want.substr(a, ea - a), lb = got.substr(b, eb - b);
        if (la != lb) return "want " + la + "\n got " + lb;
        // The last line of one text has now been compared. Going on would add 1 to npos, which
        // wraps to 0 and would start that text over.
        if (ea == std::string::npos || eb == std::string::npos) break;
        a = ea + 1;
        b = eb + 1;
    }
    return "";
}

// One game's table behind the few things these tests do with it.
class Game {
  public:
    // The fixture holds the game as a unique_ptr to this base, so the destructor must be virtual
    // for the derived table to be torn down.
    virtual ~Game() = default;
    virtual CardTable& table() = 0;
    virtual void deal(std::uint32_t seed) = 0;
    virtual Node& gameNode() = 0;
    virtual engine::ui::Text* clock() = 0;
    virtual engine::ui::Text* points() = 0;
    // No clock penalty for the length of a test, so a table can be compared whole.
    virtual void noPenalty() = 0;
    virtual std::vector<Vec2> dropPoints() = 0;
    // FreeCell keeps this default, so act() does not choose the stock there and the empty
    // tapStock() is not reached.
    virtual bool hasStock() const { return false; }
    virtual void tapStock() {}
    // The height of the strip left visible on a covered card; touchPoint() needs it to aim at that
    // card and not at the one lying on it.
    virtual float spacing() const = 0;

    // Fetched from the game node on each call instead of being kept. The pointer is not checked,
    // so the node must carry a history.
    UndoHistory& history() { return *gameNode().getComponent<UndoHistory>(); }
    // At rest, and a moment more: FreeCell gives its cards their handlers back a little
    // after the last glide.
    void rest() {
        // The first settle ends the glides, the 0.3 s (about 18 frames) let the delayed handlers
        // return, and the second settle waits for whatever began in between. Skipping this would
        // let handled() miss cards that can move.
        table().settle();
        table().stepSeconds(0.3);
        table().settle();
    }
    // The name must be one that parseKeyPress accepts, as its result is dereferenced unchecked.
    // One frame runs after the press, so a caller that compares tables has to rest() first.
    void key(const char* name) {
        table().tree.input().keyPress(*engine::parseKeyPress(name));
        table().step();
    }
    // The table as a person sees it: every shown node of the screen as the dump prints it,
    // a card with its place among its parent's children, less the clock, which runs on
    // through undo. Sorted: a pile drawn above the others (raised for a drag) is the same table.
    std::string seen() {
        std::vector<std::string> lines;
        // The clock is recognised by its node's address; a game without one gives null here, and
        // then no node is skipped.
        const Node* skip = clock() ? &clock()->node() : nullptr;
        table().tree.forEachInDrawOrder(
            [&](Node& n) {
                if (&n == skip || !n.activeInHierarchy()) return;
                std::string line = engine::dumpNode(n);
                // Sorting the lines loses the order of the cards in a pile, so each card carries
                // its index: the third child of its parent ends in " at 2". Two cards swapped
                // within a pile therefore still show as a difference.
                if (n.parent() && isCard(&n)) {
                    const auto kids = n.parent()->children();
                    line += " at " +
                            std::to_string(std::find(kids.begin(), kids.end(), &n) - kids.begin());
                }
                lines.push_back(std::move(line));
            },
            false);
        std::sort(lines.begin(), lines.end());
        std::string out;
        for (const auto& l : lines) out += l + "\n";
        return out;
    }
    // The cards a person could pick up now: those with a drag handler that is live. act() draws
    // from this list, so it has to be taken at rest.
    std::vector<Node*> handled() {
        std::vector<Node*> out;
        for (Node* c : table().allCards())
            if (auto* d = c->getComponent<CardDrag>(); d && d->isLive()) out.push_back(c);
        return out;
    }
};

// The flag is handed to the table with each deal and picks between the one-card and the three-card
// game.
class KlondikeGame : public Game {
  public:
    explicit KlondikeGame(bool three) : three_(three) {}
    CardTable& table() override { return t_; }
    void deal(std::uint32_t seed) override { t_.deal(false, three_, seed); }
    Node& gameNode() override { return t_.game().node(); }
    engine::ui::Text* clock() override { return t_.game().textTemps; }
    engine::ui::Text* points() override { return t_.game().textPunts; }
    // 1 << 30 is 1,073,741,824, far past anything a test's clock reaches, yet it still fits an
    // int. The tests that use it call it after deal(), on the table in play.
    void noPenalty() override { t_.game().segons10 = 1 << 30; }
    std::vector<Vec2> dropPoints() override {
        std::vector<Vec2> out;
        // The bound is inclusive: piles 0 to 10, eleven drop points.
        for (int i = 0; i <= 10; ++i) out.push_back(t_.pileDropPoint(i));
        return out;
    }
    bool hasStock() const override { return true; }
    void tapStock() override { t_.tapStock(); }
    float spacing() const override { return t_.game().separacioCartesPilo; }
    klondike::test::KlondikeTable t_;

  private:
    bool three_;
};

// Has no stock, so random play here consists of taps and drags alone.
class FreeCellGame : public Game {
  public:
    CardTable& table() override { return t_; }
    void deal(std::uint32_t seed) override { t_.deal(seed); }
    Node& gameNode() override { return t_.game().node(); }
    engine::ui::Text* clock() override { return t_.game().textTemps; }
    engine::ui::Text* points() override { return t_.game().textPunts; }
    void noPenalty() override { t_.game().segonsPenalitzacio = 1 << 30; }
    std::vector<Vec2> dropPoints() override {
        // Sixteen targets: eight cascades, four cells and four foundations. act() picks among them
        // evenly, so half of the drags aim at a cascade.
        std::vector<Vec2> out;
        for (int i = 0; i < 8; ++i) out.push_back(t_.dropPoint(t_.cascade(i)));
        for (int j = 0; j < 4; ++j) out.push_back(t_.dropPoint(t_.cell(j)));
        for (int k = 0; k < 4; ++k) out.push_back(t_.dropPoint(t_.foundation(k)));
        return out;
    }
    float spacing() const override { return t_.game().separacioCartesPilo; }
    freecell::test::FreeCellTable t_;
};

// The mode is one of the GamePrefSpider values and goes to the table with each deal.
class SpiderGame : public Game {
  public:
    explicit SpiderGame(int mode) : mode_(mode) {}
    CardTable& table() override { return t_; }
    void deal(std::uint32_t seed) override { t_.deal(mode_, seed); }
    Node& gameNode() override { return t_.game().node(); }
    engine::ui::Text* clock() override { return t_.game().textTemps; }
    engine::ui::Text* points() override { return t_.game().textPunts; }
    void noPenalty() override { t_.game().segons10 = 1 << 30; }
    std::vector<Vec2> dropPoints() override {
        std::vector<Vec2> out;
        for (int i = 0; i < 10; ++i) out.push_back(t_.pileDropPoint(i));
        return out;
    }
    bool hasStock() const override { return true; }
    void tapStock() override { t_.tapStock(); }
    float spacing() const override { return t_.game().separacioCartesPilo; }
    spider::test::SpiderTable t_;

  private:
    int mode_;
};

// Holds a factory instead of a game, so that each test builds its own table and nothing carries
// over from the one before.
struct GameCase {
    const char* name;
    std::function<std::unique_ptr<Game>()> make;
};
// GoogleTest finds this by argument type and prints the case's name in place of its raw bytes.
void PrintTo(const GameCase& c, std::ostream* os) {
    *os << c.name;
}

const GameCase kGames[] = {
    {"KlondikeOneCard", [] { return std::make_unique<KlondikeGame>(false); }},
    {"KlondikeThreeCards", [] { return std::make_unique<KlondikeGame>(true); }},
    {"FreeCell", [] { return std::make_unique<FreeCellGame>(); }},
    {"SpiderOneSuit", [] { return std::make_unique<SpiderGame>(spider::GamePrefSpider::PALS_1); }},
    {"SpiderFourSuits",
     [] { return std::make_unique<SpiderGame>(spider::GamePrefSpider::PALS_4); }},
};

// SetUp builds the game but does not deal: each test picks its own seed and decides whether clock
// penalties apply.
class UndoRedo : public ::testing::TestWithParam<GameCase> {
  protected:
    void SetUp() override { game = GetParam().make(); }
    std::unique_ptr<Game> game;
};

// One action at rest, chosen at random: a tap on a card that can move, a drag of one onto any
// pile, or a tap on the stock (turns, recycles, new rows).
std::string act(Game& g, std::mt19937& rng) {
    // Both ends are included. The distribution is made anew on each call, so all the state lies in
    // rng and a seed repeats the same choices.
    auto between = [&](int lo, int hi) { return std::uniform_int_distribution<>(lo, hi)(rng); };
    const std::vector<Node*> cards = g.handled();
    const int kind = between(0, 9);
    // With a stock, kinds 0 and 1 tap it, 2 to 4 tap a card and 5 to 9 drag one: two, three and
    // five in ten. Without one, taps and drags share evenly. When no card can move, the stock is
    // the one action left.
    if (g.hasStock() && (kind < 2 || cards.empty())) {
        g.tapStock();
        return "stock";
    }
    // Must come before the pick below: with an empty list the range would be 0 to -1, which the
    // distribution does not allow.
    if (cards.empty()) return "none";
    Node& card = *cards[static_cast<std::size_t>(between(0, static_cast<int>(cards.size()) - 1))];
    if (kind < 5) {
        g.table().tapAt(g.table().touchPoint(card, g.spacing()));
        return "tap " + card.name();
    }
    const std::vector<Vec2> to = g.dropPoints();
    // The target may be any pile, a forbidden one or the card's own included. Refused drags are
    // wanted too; the tests notice them by an undo count that has not grown.
    g.table().drag(g.table().touchPoint(card, g.spacing()),
                   to[static_cast<std::size_t>(between(0, static_cast<int>(to.size()) - 1))]);
    return "drag " + card.name();
}

// Takes each recorded action back and forth on the spot. The redo leaves the table as the action
// had left it, so random play goes on from there.
TEST_P(UndoRedo, EachUndoLaysTheTableBeforeTheActionAndRedoTheOneAfter) {
    for (std::uint32_t seed : {3u, 11u}) {
        game->deal(seed);
        game->noPenalty();
        std::mt19937 rng(seed);
        int undone = 0;
        for (int i = 0; i < 60; ++i) {
            const std::string before = game->seen();
            // The undo count before the action is how the test learns whether the action was
            // recorded.
            const std::size_t count = game->history().undoCount();
            const std::string what = act(*game, rng);
            game->rest();
            // Nothing was recorded, as after a refused drag, so there is nothing to undo in this
            // step.
            if (game->history().undoCount() == count) continue;
            if (!game->history().mayUndo()) break;  // the action ended the game
            const std::string after = game->seen();
            // A recorded action must have changed something; otherwise the undo and redo checks
            // below could pass without doing anything.
            ASSERT_NE(before, after) << "step " << i << ": " << what;
            game->key("ctrl+z");
            game->rest();
            ASSERT_EQ(firstDifference(before, game->seen()), "")
                << "undo of step " << i << ": " << what;
            // Odd steps use one redo key and even steps the other, so both are exercised in a
            // single game.
            game->key(i % 2 ? "ctrl+y" : "ctrl+shift+z");
            game->rest();
            ASSERT_EQ(firstDifference(after, game->seen()), "")
                << "redo of step " << i << ": " << what;
            ++undone;
        }
        // Keeps the test from passing on a game where almost every action was refused: at least
        // six round trips are needed for each seed.
        EXPECT_GT(undone, 5) << "seed " << seed;
    }
}

// Undoes a whole row of actions, where the test above undoes one at a time.
TEST_P(UndoRedo, UndoingEverythingGoesBackToTheDealAndANewActionClearsRedo) {
    game->deal(5);
    game->noPenalty();
    const std::string dealt = game->seen();
    std::mt19937 rng(5);
    // tables[k] is the table after k recorded actions, with the deal at 0; the undo loop below
    // relies on this.
    std::vector<std::string> tables{dealt};
    // Stops at eight recorded actions or after forty tries, so refused ones cannot keep it
    // running.
    for (int i = 0; i < 40 && game->history().undoCount() < 8; ++i) {
        const std::size_t count = game->history().undoCount();
        act(*game, rng);
        game->rest();
        if (game->history().undoCount() > count) tables.push_back(game->seen());
    }
    // At least three recorded actions, so that redo still has something left after the single redo
    // below.
    ASSERT_GE(tables.size(), 4u);
    // With nine tables, k starts at 8: the first undo must show tables[7], and its message reads
    // "undo 1" (9 - 8).
    for (std::size_t k = tables.size() - 1; k > 0; --k) {
        game->key("ctrl+z");
        game->rest();
        ASSERT_EQ(firstDifference(tables[k - 1], game->seen()), "") << "undo " << tables.size() - k;
    }
    game->key("ctrl+z");  // nothing left to undo: nothing changes
    game->rest();
    EXPECT_EQ(firstDifference(dealt, game->seen()), "");
    // One redo from the deal gives the table after the first action. The others stay redoable,
    // which the next part needs.
    game->key("ctrl+y");
    game->rest();
    EXPECT_EQ(firstDifference(tables[1], game->seen()), "");
    ASSERT_GT(game->history().redoCount(), 0u);
    for (int i = 0; i < 40 && game->history().redoCount() > 0; ++i) {
        const std::size_t count = game->history().undoCount();
        act(*game, rng);
        game->rest();
        // Stop at the first recorded action, so that the check below judges what that one action
        // did to redo.
        if (game->history().undoCount() > count) break;
    }
    EXPECT_EQ(game->history().redoCount(), 0u) << "a new action clears redo";
}

// Restarting lays the same deal again with an empty history, while a new deal must refuse undo
// from its first frames.
TEST_P(UndoRedo, RefusedWhileDealingAndAfterRestartTheDealStandsAgain) {
    game->deal(7);
    game->noPenalty();
    const std::string dealt = game->seen();
    std::mt19937 rng(7);
    for (int i = 0; i < 30 && game->history().undoCount() < 3; ++i) {
        act(*game, rng);
        game->rest();
    }
    ASSERT_GE(game->history().undoCount(), 1u);
    game->key("ctrl+r");
    game->rest();
    EXPECT_EQ(firstDifference(dealt, game->seen()), "");
    EXPECT_EQ(game->history().undoCount(), 0u);

    // A new deal: a new table deals, and undo is refused until it has.
    game->key("f2");
    // Three frames and no rest(): the check is about the time while cards are still being dealt,
    // and settling would run past it.
    game->table().step(3);
    UndoHistory* fresh = UndoHistory::find(game->table().tree);
    ASSERT_TRUE(fresh);
    EXPECT_EQ(fresh->undoCount(), 0u);
    EXPECT_FALSE(fresh->undo());
}

// Does not call noPenalty(), since the penalties are what it measures.
TEST_P(UndoRedo, TheClockAndItsPenaltiesAreNotTakenBack) {
    game->deal(9);
    // A known score of 100 gives the penalties something to take from.
    game->points()->setText("100");
    const int before = readCounter(game->points());
    std::mt19937 rng(9);
    // Ends with the first recorded action; the check after the loop confirms that there is exactly
    // one.
    for (int i = 0; i < 30 && game->history().undoCount() < 1; ++i) {
        act(*game, rng);
        game->rest();
    }
    ASSERT_EQ(game->history().undoCount(), 1u);
    const int after = readCounter(game->points());
    game->table().stepSeconds(12);
    const int penalty = after - readCounter(game->points());
    ASSERT_GT(penalty, 0) << "twelve seconds cost points";
    const std::string shown = game->clock()->text();
    game->key("ctrl+z");
    game->rest();
    // Undo takes back the action's points but not the clock's. If the action made 100 into 105 and
    // the clock then took 4, leaving 101, undo must show 96: the 100 from before less the 4.
    EXPECT_EQ(readCounter(game->points()), before - penalty);
    EXPECT_GE(game->clock()->text(), shown) << "the clock runs on";
}

// The case name becomes part of the test's name, so it must be unique and made of letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(Games, UndoRedo, ::testing::ValuesIn(kGames),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace cards::test
