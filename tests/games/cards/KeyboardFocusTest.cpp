// Keyboard play on each table: the focus goes through the piles in reading order, then the
// table's buttons, a pick-up
// nothing would take leaves the table as it was, Escape puts a held run back without leaving
// the table, and the focus stays on a card that moved.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>

#include "engine/FocusMark.h"
#include "engine/Node.h"
#include "engine/SceneTree.h"
#include "engine/backend/headless/HeadlessScreen.h"
#include "engine/ui/Button.h"
#include "games/cards/CardDrag.h"
#include "games/cards/CardNodes.h"
#include "games/cards/HintLight.h"
#include "games/cards/KeyTable.h"
#include "games/cards/KeyboardPlay.h"
#include "games/cards/UndoHistory.h"
#include "tools/AppContext.h"
#include "tools/ScriptRunner.h"

namespace cards::test {
namespace {

// The tests name no card of the deal. They search for a card that suits them, so a row needs only
// a scene for the script's load line and a seed.
struct Table {
    const char* name;
    const char* screen;
    std::uint32_t seed;
};

class KeyboardFocus : public ::testing::TestWithParam<Table> {
  protected:
    void SetUp() override {
        app_ = tools::AppContext::headless(GetParam().seed);
        app_->tree().camera().setScreenSize(1920, 1080);
        screen_ =
            std::make_unique<engine::HeadlessScreen>(1920, 1080, app_->pictures(), app_->text());
        // The two settings come before the load so that the table is spoken in English from its
        // start, as the expected phrases are. The wait lets the deal finish, because a key pressed
        // while cards are still being dealt is refused.
        run(std::string("set-int sonido 1\nset-string IDIOMA en\nload ") + GetParam().screen +
            "\nwait 6");
    }
    // Each call makes a new runner over the same app and screen, so the table carries on from
    // where the last call left it, while out_ holds only the newest call's output. A failed ASSERT
    // here leaves this helper, not the test that called it.
    void run(const std::string& lines) {
        std::istringstream in(lines);
        std::ostringstream out, err;
        ASSERT_EQ(tools::ScriptRunner(*app_, *screen_, out, err).run(in, "test"), 0) << err.str();
        out_ = out.str();
    }
    KeyboardPlay& play() { return *KeyboardPlay::find(app_->tree()); }
    // The table is found through its interface, among the components on the node that carries
    // KeyboardPlay, so the same tests serve the three games.
    KeyTable& table() {
        for (auto& c : play().node().components())
            if (auto* t = dynamic_cast<KeyTable*>(c.get())) return *t;
        throw std::logic_error("no table");
    }
    // The index is checked by at(), so a negative one, as focusedPile gives while a button has the
    // focus, throws instead of reading outside the list.
    engine::Node* pile(int i) { return table().keyPiles().at(static_cast<std::size_t>(i)); }
    // A node that is not among the piles gives the number of piles, one past the last valid index.
    int indexOf(engine::Node* p) {
        const auto piles = table().keyPiles();
        return static_cast<int>(std::find(piles.begin(), piles.end(), p) - piles.begin());
    }
    // Needs at least one spoken line. The search runs backwards from the last locale field to the
    // text field before it, and 8 is the length of the opening "text":" with its quotes. For
    // "text":"put back","locale" begin is 0 and end is 16, so the 8 characters from position 8 are
    // returned. The call to run replaces out_.
    std::string lastSpoken() {
        run("spoken");
        const auto end = out_.rfind("\",\"locale\"");
        const auto begin = out_.rfind("\"text\":\"", end);
        return out_.substr(begin + 8, end - begin - 8);
    }
    // A movable card nothing else would take, and one something would.
    engine::Node* cardTaken(bool byAny, bool lastPileFirst = false) {
        // Targets are tried from this list, while the reversed copy changes only where the search
        // for a card starts. Within a pile the walk goes from the bottom card up, through the card
        // lying on each one.
        const auto piles = table().keyPiles();
        auto from = piles;
        if (lastPileFirst) std::reverse(from.begin(), from.end());
        for (engine::Node* p : from)
            for (engine::Node* c = p->child(0); c && isCard(c); c = cardOn(c)) {
                if (isFaceDown(c) || !c->getComponent<CardDrag>()) continue;
                // The card's own pile is left out, since staying there is no move, and so is the
                // stock, which is not a place to drop cards.
                const bool any = std::any_of(piles.begin(), piles.end(), [&](engine::Node* to) {
                    return to != p && to != table().stockPile() && table().takes(*to, *c);
                });
                if (any == byAny) return c;
            }
        // Null means the table holds no such card at the moment; the answer can change after each
        // move.
        return nullptr;
    }
    // The first Tab is pressed even if the focus is already on the right pile; the loop then goes
    // round through the buttons and back. The limits of 30 turn a card that can't be reached into
    // a failed assertion instead of an endless loop.
    void focusOn(engine::Node* card) {
        run("key tab");
        for (int i = 0; i < 30 && play().focusedPile() != indexOf(pileOf(card)); ++i)
            run("key tab");
        for (int i = 0; i < 30 && play().focusedCard() != card; ++i) run("key up");
        ASSERT_EQ(play().focusedCard(), card);
    }

    std::unique_ptr<tools::AppContext> app_;
    std::unique_ptr<engine::HeadlessScreen> screen_;
    std::string out_;
};

TEST_P(KeyboardFocus, TabGoesThroughThePilesInReadingOrderAndBack) {
    const int n = static_cast<int>(table().keyPiles().size());
    ASSERT_GT(n, 4);
    run("key tab");
    std::vector<int> seen{play().focusedPile()};
    for (int i = 1; i < n; ++i) {
        run("key tab");
        seen.push_back(play().focusedPile());
        const engine::Rect a = pile(seen[i - 1])->worldRect(), b = pile(seen[i])->worldRect();
        // Piles whose y differs by less than half the first one's height count as one row: with a
        // height of 100, a difference of 49 is the same row and 50 is not. World y grows upwards,
        // so the next row down has the smaller y.
        const bool sameRow = std::abs(a.y - b.y) < a.h / 2;
        EXPECT_TRUE(sameRow ? b.x > a.x : b.y < a.y)
            << pile(seen[i])->name() << " after " << pile(seen[i - 1])->name();
        // Scripts address nodes by path, so the path made for the focused node has to resolve
        // again.
        EXPECT_TRUE(app_->tree().findPath(engine::SceneTree::pathOf(*play().focusedNode())));
    }
    // Sorting is done on a copy because unique drops only neighbouring duplicates, while the
    // visiting order in seen is still needed for the first and last pile below. With n stops, n
    // distinct values mean no pile was missed or visited twice.
    std::vector<int> all(seen);
    std::sort(all.begin(), all.end());
    EXPECT_EQ(std::unique(all.begin(), all.end()) - all.begin(), n) << "every pile once";
    // Then the table's buttons, whatever they are, Hint among them.
    std::vector<std::string> buttons;
    // A negative focusedPile means that the focus is on a button. The loop ends when Tab comes
    // round to a pile, and the limit of 20 ends it if that never happens.
    for (run("key tab"); play().focusedPile() < 0 && buttons.size() < 20; run("key tab")) {
        const auto marked = engine::FocusMark::marked(app_->tree());
        ASSERT_EQ(marked.size(), 1u);
        EXPECT_TRUE(marked[0]->getComponent<engine::ui::Button>()) << marked[0]->name();
        buttons.push_back(marked[0]->name());
    }
    EXPECT_NE(std::find(buttons.begin(), buttons.end(), "ButtonHint"), buttons.end());
    EXPECT_EQ(play().focusedPile(), seen.front()) << "round to the first again";
    // And back: the buttons in the reverse order, then the last pile.
    std::vector<std::string> back;
    // The focus stands on the first pile here, so the first Shift+Tab lands on the last button,
    // and the loop stops on the last pile.
    for (run("key shift+tab"); play().focusedPile() < 0 && back.size() < 20; run("key shift+tab"))
        back.push_back(engine::FocusMark::marked(app_->tree()).at(0)->name());
    EXPECT_EQ(back, std::vector<std::string>(buttons.rbegin(), buttons.rend()));
    EXPECT_EQ(play().focusedPile(), seen.back());
    std::ostringstream path;
    path << "expect " << engine::SceneTree::pathOf(*play().focusedNode()) << " focused true";
    run(path.str());
}

TEST_P(KeyboardFocus, APickUpNothingTakesLeavesTheTableAsItWas) {
    // Cards played to their best places until one has nowhere to go (the first target, a free cell,
    // takes any).
    for (int i = 0; i < 8 && !cardTaken(false); ++i) {
        // The search starts from the last pile. In FreeCell the free cells come first in keyPiles,
        // so a card just parked in a cell is not the first one picked up again.
        focusOn(cardTaken(true, true));
        run("key m\nkey enter\nwait 2");
    }
    engine::Node* card = cardTaken(false);
    ASSERT_TRUE(card) << GetParam().name << ": every movable card has somewhere to go";
    focusOn(card);
    // Captured after the focus has arrived, so the comparison below covers the pick-up alone.
    const TableState before = UndoHistory::find(app_->tree())->capture();
    run("key m\nwait 1");
    EXPECT_FALSE(play().holding());
    EXPECT_EQ(UndoHistory::find(app_->tree())->capture(), before);
    EXPECT_EQ(play().focusedCard(), card);
    EXPECT_EQ(lastSpoken(), "no place for it");
}

TEST_P(KeyboardFocus, EscapePutsAHeldRunBackAndStaysOnTheTable) {
    engine::Node* card = cardTaken(true);
    ASSERT_TRUE(card);
    focusOn(card);
    // Escape must be spent on the held run; the screen's name is kept to show that it did not also
    // leave the table.
    const std::string screen = app_->tree().activeScreen();
    const TableState before = UndoHistory::find(app_->tree())->capture();
    run("key m");
    ASSERT_TRUE(play().holding());
    // Picking up moves the focus from the card's pile to one that accepts the card, so Enter could
    // drop it at once.
    EXPECT_TRUE(table().takes(*pile(play().focusedPile()), *card)) << "the focus is on a target";
    run("key escape\nwait 1");
    EXPECT_FALSE(play().holding());
    EXPECT_EQ(app_->tree().activeScreen(), screen);
    EXPECT_EQ(UndoHistory::find(app_->tree())->capture(), before);
    EXPECT_EQ(play().focusedCard(), card);
    EXPECT_EQ(lastSpoken(), "put back");
}

TEST_P(KeyboardFocus, AfterEveryKindOfMoveTheFocusStandsOnThePiles) {
    // A card played, a run dropped, the stock turned, a move taken back and done again.
    for (const char* how : {"key enter", "key m\nkey enter", "key s", "key ctrl+z", "key ctrl+y"}) {
        // The keys run one after another on the same table, so the order matters: Ctrl+Z needs a
        // move before it and Ctrl+Y needs that undo. A table without a stock skips S, and Ctrl+Z
        // then takes back the dropped run.
        if (std::string(how) == "key s" && !table().stockPile()) continue;
        if (std::string(how).find("key enter") != std::string::npos) {
            engine::Node* card = cardTaken(true);
            ASSERT_TRUE(card) << how;
            focusOn(card);
        }
        run(std::string(how) + "\nwait 3");
        engine::Node* at = play().focusedNode();
        ASSERT_TRUE(at) << how;
        EXPECT_FALSE(at->destroyed()) << how;
        const auto piles = table().keyPiles();
        // The focus may stand on a card or on the pile itself, as when the pile is empty; both are
        // reduced to the pile.
        engine::Node* pile = isCard(at) ? pileOf(at) : at;
        EXPECT_NE(std::find(piles.begin(), piles.end(), pile), piles.end())
            << how << ": " << engine::SceneTree::pathOf(*at);
        EXPECT_EQ(engine::FocusMark::marked(app_->tree()), std::vector<engine::Node*>{at}) << how;
    }
}

TEST_P(KeyboardFocus, TheFocusFollowsTheCardThatMoved) {
    for (const char* how : {"key m\nkey enter", "key enter"}) {
        engine::Node* card = cardTaken(true);
        ASSERT_TRUE(card) << how;
        // Read before the key, because afterwards pileOf gives the card's new pile.
        engine::Node* from = pileOf(card);
        focusOn(card);
        run(std::string(how) + "\nwait 2");
        EXPECT_NE(pileOf(card), from) << how;
        if (card->destroyed() || play().focusedCard() == nullptr) continue;  // gone up with a suit
        EXPECT_EQ(play().focusedCard(), card) << how;
        EXPECT_EQ(pile(play().focusedPile()), pileOf(card)) << how;
        EXPECT_NE(lastSpoken().find(" moved"), std::string::npos) << how;
    }
}

TEST_P(KeyboardFocus, HSaysWhichCardTheHintLightsAndWhere) {
    run("key tab\nkey h");
    std::vector<engine::Node*> lit;
    // The lambda is handed itself as its first argument so that it can recurse. It has to go down
    // through the children because cards lie nested on one another under their pile.
    const auto collect = [&](auto& self, engine::Node& n) -> void {
        if (n.getComponent<HintGlow>()) lit.push_back(&n);
        for (engine::Node* child : n.children()) self(self, *child);
    };
    for (engine::Node* p : table().keyPiles()) collect(collect, *p);
    if (lit.empty()) {
        // No line found in the hint's budget: the table's own words, no card named.
        EXPECT_EQ(lastSpoken().rfind("hint:", 0), std::string::npos) << lastSpoken();
        return;
    }
    ASSERT_EQ(lit.size(), 2u) << "the card and its place";
    // The card that moves is the one whose pile is not the other's.
    for (int i = 0; i < 2; ++i) {
        engine::Node* card = lit[static_cast<std::size_t>(i)];
        engine::Node* place = lit[static_cast<std::size_t>(1 - i)];
        engine::Node* to = isPile(place) ? place : pileOf(place);
        if (!isCard(card) || !table().takes(*to, *card)) continue;
        EXPECT_EQ(lastSpoken(),
                  "hint: " + table().cardWords(*card) + " to " + table().pileWords(*to));
        return;
    }
    ADD_FAILURE() << "no lit card that the other lit place takes";
}

// Amber pixels of the ring along the focused node's edge, counted in a drawn frame.
int ringPixels(const engine::Image& frame, const engine::Rect& px) {
    int n = 0;
    // The area reaches 4 pixels beyond the rectangle and is clipped to the frame, so a node at the
    // screen's edge doesn't read outside the pixels.
    for (int y = std::max(0, int(px.y) - 4); y < std::min(frame.height, int(px.y + px.h) + 4); ++y)
        for (int x = std::max(0, int(px.x) - 4); x < std::min(frame.width, int(px.x + px.w) + 4);
             ++x) {
            // Red is in bits 16 to 23, green in 8 to 15 and blue in the lowest 8. 0xFFFFC020 gives
            // 255, 192 and 32 and is counted; white fails on its green of 255.
            const std::uint32_t p = frame.pixels[static_cast<std::size_t>(y) * frame.width + x];
            const int r = (p >> 16) & 0xff, g = (p >> 8) & 0xff, b = p & 0xff;
            n += r > 230 && g > 170 && g < 220 && b < 60;
        }
    return n;
}

TEST_P(KeyboardFocus, TheRingShowsOnceAKeyIsUsed) {
    auto& cam = app_->tree().camera();
    for (int step = 0; step < 12; ++step) {  // the felt, a slot, the cards of every pile
        // On a card, a pile or one of the table's buttons, whose ring is its own.
        const auto marked = engine::FocusMark::marked(app_->tree());
        // Before a key is used nothing is marked, so step 0 measures the node that play already
        // has as its focus.
        engine::Node* at = marked.empty() ? play().focusedNode() : marked.front();
        const bool shown = step > 0;
        screen_->draw(app_->tree(), true);
        engine::Node* ring = at->find("FocusRing");
        const engine::Rect px = cam.worldToScreen((ring ? ring : at)->worldRect());
        const int amber = ringPixels(screen_->capture(), px);
        // Width plus height is half the outline. For 100 by 150 pixels a shown ring needs more
        // than 250 amber pixels, while before a key fewer than 62 are allowed, which leaves room
        // for amber in the card pictures themselves.
        if (shown)
            EXPECT_GT(amber, int(px.w + px.h)) << "round " << engine::SceneTree::pathOf(*at);
        else
            EXPECT_LT(amber, int(px.w + px.h) / 4) << "no ring before a key";
        run(step % 3 == 2 ? "key down" : "key tab");
    }
}

// The names become part of the test names, so they must be unique and made of letters, digits and
// underscores only.
INSTANTIATE_TEST_SUITE_P(Tables, KeyboardFocus,
                         ::testing::Values(Table{"klondike", "GameSceneZorarured", 61},
                                           Table{"spider", "GameSceneSpider", 1},
                                           Table{"freecell", "GameSceneFreeCell", 5}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace cards::test

namespace cards::test {
namespace {

struct PileReading {
    const char* name;
    const char* screen;
    std::uint32_t seed;
    int pile;  // in keyPiles
    const char* said;
};

class ReadPile : public ::testing::TestWithParam<PileReading> {};

TEST_P(ReadPile, PSaysTheFocusedPileFromTheBottom) {
    const PileReading& c = GetParam();
    auto app = tools::AppContext::headless(c.seed);
    engine::HeadlessScreen screen(720, 1280, app->pictures(), app->text());
    // An ASSERT needs a function returning void, which this lambda is; a failure ends the lambda
    // and not the test.
    const auto run = [&](const std::string& lines) {
        std::istringstream in(lines);
        std::ostringstream out, err;
        ASSERT_EQ(tools::ScriptRunner(*app, screen, out, err).run(in, "test"), 0) << err.str();
    };
    run(std::string("set-int sonido 1\nset-string IDIOMA en\nload ") + c.screen + "\nwait 8");
    // Looked up after the load, since the component belongs to the table's screen.
    KeyboardPlay* play = KeyboardPlay::find(app->tree());
    run("key tab");
    for (int i = 0; i < 30 && play->focusedPile() != c.pile; ++i) run("key tab");
    ASSERT_EQ(play->focusedPile(), c.pile);
    run("key p");
    EXPECT_EQ(app->recordingSpeech()->spoken().back().text, c.said);
}

// The pile number is the index in keyPiles and not the number spoken: FreeCell's index 8 is read
// as pile 1 and Klondike's 7 as pile 2. The expected words belong to the deal of their seed, so a
// change in dealing changes them.
INSTANTIATE_TEST_SUITE_P(
    Deals, ReadPile,
    ::testing::Values(
        // Every card of a cascade; the face-down cards counted; a foundation by its top card.
        PileReading{"FreeCellCascade", "GameSceneFreeCell", 5, 8,
                    "pile 1, queen of spades, nine of spades, king of hearts, king of diamonds, "
                    "eight of diamonds, three of hearts"},
        PileReading{"FreeCellEmptyCell", "GameSceneFreeCell", 5, 0, "free cell 1, empty"},
        PileReading{"KlondikeTableau", "GameSceneZorarured", 61, 7,
                    "pile 2, 5 face down, eight of spades"},
        PileReading{"SpiderPile", "GameSceneSpider", 1, 1,
                    "pile 1, 5 face down, three of diamonds"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace cards::test
