// Random play on the real screen: taps, drags of cards and of runs of every length, legal and
// illegal, at random moments, also during the deal, glides and automatic moves, with the
// table's invariants checked after every frame. FREECELL_FUZZ_ITERATIONS sets the number of
// gestures per run.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "engine/Camera.h"
#include "engine/Node.h"
#include "engine/SceneTree.h"
#include "games/freecell/CanvasGameFreeCell.h"
#include "games/freecell/DraggableFreeCell.h"
#include "games/freecell/MoveEffectTirarFreeCell.h"
#include "tests/app/LogLines.h"
#include "tests/games/cards/RandomPlay.h"
#include "tests/games/freecell/FreeCellFixture.h"
#include "tests/games/freecell/TableInvariants.h"

namespace freecell::test {
namespace {

using engine::Node;
using engine::Vec2;

class RandomPlayer : public cards::test::RandomPlay {
  public:
    // With `turns`, the window also turns between tall and wide now and then.
    RandomPlayer(FreeCellTable& table, std::uint32_t seed, bool turns = false)
        : RandomPlay(table, seed, [this] { return invariants_.check(); }),
          table_(table),
          invariants_(table),
          turns_(turns) {}

  private:
    std::vector<Node*> handledCards() const {
        std::vector<Node*> out;
        for (Node* c : table_.allCards())
            if (auto* d = c->getComponent<DraggableFreeCell>(); d && d->isLive()) out.push_back(c);
        return out;
    }
    // Mostly a card the player may move, sometimes one in flight, sometimes any.
    Node* someCard() {
        const std::vector<Node*> handled = handledCards(), all = table_.allCards();
        std::vector<Node*> flying;
        for (Node* c : all)
            if (c->getComponent<MoveEffectTirarFreeCell>()) flying.push_back(c);
        const int r = between(0, 9);
        if (!flying.empty() && r < 2) return pick(flying);
        return !handled.empty() && r < 8 ? pick(handled) : pick(all);
    }
    std::vector<Node*> piles() const {
        const CanvasGameFreeCell& g = table_.game();
        std::vector<Node*> out(g.pilonsTauler.begin(), g.pilonsTauler.end());
        out.insert(out.end(), g.pilonsFreecell.begin(), g.pilonsFreecell.end());
        out.insert(out.end(), g.pilonsFinal.begin(), g.pilonsFinal.end());
        return out;
    }
    Vec2 dropTarget() {
        const int r = between(0, 99);
        if (r < 75) return jitter(table_.dropPoint(*pick(piles())));
        if (r < 90) return anywhere();
        return jitter(table_.touchPoint(*pick(table_.allCards())));
    }

    // A drag the rules accept, or a run onto a cascade it would fit but for its length.
    void ruleDrag() {
        struct Move {
            Node* card;
            Node* pile;
        };
        std::vector<Move> moves;
        const CanvasGameFreeCell& g = table_.game();
        for (Node* c : handledCards()) {
            for (int n = 0; n < static_cast<int>(g.pilonsTauler.size()); ++n)
                if (!g.getLastCartaPilo(n)->isDescendantOf(*c) && g.getLastCartaPilo(n) != c &&
                    g.isPiloTaulerPossible(n, c))
                    moves.push_back({c, g.pilonsTauler[static_cast<std::size_t>(n)]});
            for (int j = 0; j < static_cast<int>(g.pilonsFreecell.size()); ++j)
                if (g.isPiloFreecellPossible(j, c))
                    moves.push_back({c, g.pilonsFreecell[static_cast<std::size_t>(j)]});
            const int pal = CanvasGameFreeCell::getCard(c).pal;
            if (g.isPiloFinalPossible(pal, c))
                moves.push_back({c, g.pilonsFinal[static_cast<std::size_t>(pal - 1)]});
        }
        if (moves.empty()) return;
        const Move m = pick(moves);
        const Vec2 from = jitter(table_.touchPoint(*m.card)),
                   to = jitter(table_.dropPoint(*m.pile));
        note("drag " + m.card->name() + " onto " + m.pile->name() + " from " + at(from) + " to " +
             at(to));
        drag(from, to);
    }

    void gesture() override {
        if (!table_.onTable()) {
            frames(30);
            return;
        }
        if (turns_ && between(0, 9) == 0) {
            const bool wide = table_.tree.camera().layout() == engine::Layout::Portrait;
            note(wide ? "turn the window wide" : "turn the window tall");
            if (wide)
                table_.tree.setScreenSize(1920, 1080);
            else
                table_.tree.setScreenSize(1080, 1920);
            return;
        }
        const int r = between(0, 99);
        if (r < 25) {
            Node* c = someCard();
            const Vec2 p = jitter(table_.touchPoint(*c), 0.2f);
            note("tap " + c->name() + " at " + at(p));
            tap(p);
        } else if (r < 45) {
            Node* c = someCard();
            const Vec2 from = jitter(table_.touchPoint(*c), 0.2f), to = dropTarget();
            note("drag " + c->name() + " from " + at(from) + " to " + at(to));
            drag(from, to);
        } else if (r < 70) {
            ruleDrag();
        } else if (r < 75) {
            const Vec2 p = anywhere();
            note("tap " + at(p));
            tap(p);
        } else if (r < 80) {
            std::string what = "taps in one frame:";
            for (int i = between(2, 3); i > 0; --i) {
                const Vec2 p = jitter(table_.touchPoint(*someCard()), 0.2f);
                what += " " + at(p);
                table_.tree.input().pointerDown(table_.screenAt(p));
                table_.tree.input().pointerUp(table_.screenAt(p));
            }
            note(what);
            frame();
        } else if (r < 95) {
            const int n = between(0, 40);
            note("wait " + std::to_string(n) + " frames");
            frames(n);
        } else {
            note("wait for rest");
            waitForRest();
        }
    }

    FreeCellTable& table_;
    TableInvariants invariants_;
    bool turns_;
};

using FreeCellFuzz = FreeCellFixture;

TEST_F(FreeCellFuzz, RandomPlayNeverLosesACardOrBreaksTheTable) {
    const int gestures = cards::test::RandomPlay::gesturesPerRun("FREECELL_FUZZ_ITERATIONS", 500);
    const char* base = std::getenv("FREECELL_FUZZ_SEED");
    const std::uint32_t first = base ? static_cast<std::uint32_t>(std::atoi(base)) : 1u;
    for (std::uint32_t seed = first; seed < first + 6; ++seed) {
        table.open(seed, seed % 2 == 0);
        const std::string broken = RandomPlayer(table, seed).play(gestures);
        ASSERT_TRUE(broken.empty()) << "seed " << seed << ": " << broken;
    }
}

// The same with the window turning between tall and wide at random moments: mid-deal, mid-glide
// and during the automatic moves.
TEST_F(FreeCellFuzz, RandomPlayWithTheWindowTurningNeverLosesACard) {
    const int gestures = cards::test::RandomPlay::gesturesPerRun("FREECELL_FUZZ_ITERATIONS", 500);
    for (std::uint32_t seed = 11; seed < 14; ++seed) {
        table.open(seed);
        const std::string broken = RandomPlayer(table, seed, true).play(gestures);
        ASSERT_TRUE(broken.empty()) << "seed " << seed << ": " << broken;
    }
}

// The last cards of a game, mixed over the cascades: random play now often wins, and the end of
// the game, its automatic moves and the finishing table meet the gestures too.
TEST_F(FreeCellFuzz, RandomPlayToTheEndNeverBreaksTheTable) {
    app::test::LogLines log;
    for (std::uint32_t seed = 1; seed <= 8; ++seed) {
        table.deal(seed);
        TableLayout end{.foundations = {{8, 8, 8, 8}}, .sparePile = -1};
        std::vector<std::string> rest;
        for (int numero = 9; numero <= 13; ++numero)
            for (int pal = 1; pal <= 4; ++pal) rest.push_back(CardFreeCell(numero, pal).ToString());
        std::mt19937 rng(seed);
        std::shuffle(rest.begin(), rest.end(), rng);
        for (std::size_t i = 0; i < rest.size(); ++i) end.cascades[i % 8].push_back(rest[i]);
        table.lay(end);
        const std::string broken = RandomPlayer(table, seed).play(300);
        ASSERT_TRUE(broken.empty()) << "seed " << seed << ": " << broken;
    }
    // A won game asks whether an advertisement is due; nothing else is said.
    EXPECT_THAT(log.lines(), ::testing::Each(::testing::StartsWith("Sha de mostrar anunci: ")));
}

}  // namespace
}  // namespace freecell::test
