// Random play on the real screen: taps, drags and stock taps at random moments, also in the
// middle of glides, turns and stock turns, with the table's invariants checked after every frame.
// KLONDIKE_FUZZ_ITERATIONS sets the number of gestures per run (the sanitizer build runs more).
#include <gtest/gtest.h>

#include <ostream>

#include <cstdint>
#include <cstdlib>
#include <deque>
#include <exception>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "engine/Node.h"
#include "engine/SceneTree.h"
#include "games/klondike/CanvasGame.h"
#include "games/klondike/Draggable.h"
#include "games/klondike/GirarEffectCarta.h"
#include "games/klondike/MoveEffectTirar.h"
#include "tests/games/cards/RandomPlay.h"
#include "tests/games/klondike/KlondikeFixture.h"
#include "tests/games/klondike/TableInvariants.h"

namespace klondike::test {
namespace {

using engine::Node;
using engine::Vec2;

// Plays one game at random and stops at the first frame that breaks an invariant.
class RandomPlayer : public cards::test::RandomPlay {
  public:
    // The base is constructed before table_ and invariants_, so the check it receives must not run
    // until this constructor has finished. It captures this, which ties it to the player's
    // lifetime.
    RandomPlayer(KlondikeTable& table, std::uint32_t seed)
        : RandomPlay(table, seed, [this] { return invariants_.check(); }),
          table_(table),
          invariants_(table) {}

  private:
    // The effect components mark the motion: a card counts as busy as long as one of them is
    // attached.
    static bool busy(const Node& n) {
        return n.getComponent<MoveEffectTirar>() || n.getComponent<GirarEffectCarta>();
    }
    // A card to act on: mostly one the player may move, often one in the middle of something
    // (gliding, or lying on a card that turns), sometimes any.
    Node* someCard() {
        std::vector<Node*> handled, busyNow, all = table_.allCards();
        for (Node* c : all) {
            auto* d = c->getComponent<Draggable>();
            if (!d || !d->isLive()) continue;
            handled.push_back(c);
            // Cards in a tableau pile hang from one another, so a card also counts as busy when
            // the card it lies on glides or turns.
            if (busy(*c) || (c->parent() && busy(*c->parent()))) busyNow.push_back(c);
        }
        // With busy cards present the odds are 3 in 10 for one of them, 5 in 10 for a live one and
        // 2 in 10 for any card. Without them a live card gets 8 in 10. If nothing is live, the
        // choice falls back to the whole deck.
        const int r = between(0, 9);
        if (!busyNow.empty() && r < 3) return pick(busyNow);
        return !handled.empty() && r < 8 ? pick(handled) : pick(all);
    }
    Vec2 dropTarget() {
        std::vector<int> turningTops;
        for (int i = 0; i < 7; ++i)
            if (busy(*table_.game().getLastCartaPilo(i))) turningTops.push_back(i);
        // One time in three the drop aims at a pile whose last card is turning, if there is one,
        // since plain chance would seldom hit that short moment.
        if (!turningTops.empty() && between(0, 2) == 0)
            return jitter(table_.pileDropPoint(pick(turningTops)));
        // Otherwise 45 in 100 drops go to a tableau pile, 20 to a foundation, 20 anywhere and 15
        // onto some card.
        const int r = between(0, 99);
        if (r < 45) return jitter(table_.pileDropPoint(between(0, 6)));
        if (r < 65) return jitter(table_.pileDropPoint(between(7, 10)));
        if (r < 85) return anywhere();
        return jitter(table_.touchPoint(*pick(table_.allCards())));
    }

    // A drag the rules accept, onto a card still turning when there is one.
    void legalDrag() {
        struct Move {
            Node* card;
            int pile;
        };
        std::vector<Move> moves, ontoTurning;
        const CanvasGame& g = table_.game();
        for (Node* c : table_.allCards()) {
            auto* d = c->getComponent<Draggable>();
            if (!d || !d->isLive()) continue;
            for (int n = 0; n <= 10; ++n) {
                // Piles 0 to 6 are the tableau and 7 to 10 the foundations, and each kind has its
                // own rule to ask.
                if (n <= 6 ? !g.isPiloPossible(n, c) : !g.isPiloFinalPossible(n, c)) continue;
                // A run cannot be dropped on its own pile: the last card there hangs from the card
                // being dragged and would move along with it.
                if (n <= 6 && g.getLastCartaPilo(n)->isDescendantOf(*c)) continue;
                moves.push_back({c, n});
                if (n <= 6 && busy(*g.getLastCartaPilo(n))) ontoTurning.push_back({c, n});
            }
        }
        // Without a legal move the gesture ends here, with no note and no frame.
        if (moves.empty()) return;
        // Half of the time a move onto a turning card is preferred. Such moves are in both lists,
        // so the other half can pick them too.
        const Move m = !ontoTurning.empty() && between(0, 1) == 0 ? pick(ontoTurning) : pick(moves);
        const Vec2 from = jitter(table_.touchPoint(*m.card)),
                   to = jitter(table_.pileDropPoint(m.pile));
        note("drag " + m.card->name() + " onto pile " + std::to_string(m.pile) + " from " +
             at(from) + " to " + at(to));
        drag(from, to);
    }

    // One roll from 0 to 99 picks the gesture: 28 card taps, 17 free drags, 10 legal drags, 17
    // stock taps, 4 taps anywhere, 4 bursts, 15 short waits and 5 waits for rest. Changing a bound
    // shifts the share of its neighbour and changes what a given seed plays.
    void gesture() override {
        const int r = between(0, 99);
        if (r < 28) {
            Node* c = someCard();
            const Vec2 p = jitter(table_.touchPoint(*c));
            // Noted before acting, so the gesture is already on record when a frame it causes
            // breaks an invariant.
            note("tap " + c->name() + " at " + at(p));
            tap(p);
        } else if (r < 45) {
            Node* c = someCard();
            const Vec2 from = jitter(table_.touchPoint(*c)), to = dropTarget();
            note("drag " + c->name() + " from " + at(from) + " to " + at(to));
            drag(from, to);
        } else if (r < 55) {
            legalDrag();
        } else if (r < 72) {
            const engine::Vec3 s = table_.game().piloBarallaTapat->position();
            const Vec2 p = jitter({s.x, s.y});
            note("tap the stock at " + at(p));
            tap(p);
        } else if (r < 76) {
            const Vec2 p = anywhere();
            note("tap " + at(p));
            tap(p);
        } else if (r < 80) {
            // Two or three taps reach the table in one frame.
            std::string what = "taps in one frame:";
            // The number of taps is drawn once, at the start of the loop. Each tap then aims
            // afresh, one time in three at the stock and otherwise at a card.
            for (int i = between(2, 3); i > 0; --i) {
                const engine::Vec3 s = table_.game().piloBarallaTapat->position();
                const Vec2 p = between(0, 2) == 0 ? jitter({s.x, s.y})
                                                  : jitter(table_.touchPoint(*someCard()));
                what += " " + at(p);
                // The events go straight to the input with no frame between them, so the table has
                // to handle them together in the frame run after the note.
                table_.tree.input().pointerDown(table_.screenAt(p));
                table_.tree.input().pointerUp(table_.screenAt(p));
            }
            note(what);
            frame();
        } else if (r < 95) {
            const int n = between(0, 30);
            note("wait " + std::to_string(n) + " frames");
            frames(n);
        } else {
            note("wait for rest");
            waitForRest();
        }
    }

    KlondikeTable& table_;
    TableInvariants invariants_;
};

struct FuzzCase {
    bool spanish;
    bool three;
};
// Names the case in test listings and failures.
void PrintTo(const FuzzCase& c, std::ostream* os) {
    *os << (c.spanish ? "Spanish deck, " : "poker deck, ")
        << (c.three ? "three cards" : "one card");
}

class KlondikeFuzz : public KlondikeFixture, public ::testing::WithParamInterface<FuzzCase> {};

TEST_P(KlondikeFuzz, RandomPlayNeverBreaksTheTable) {
    const int gestures = cards::test::RandomPlay::gesturesPerRun("KLONDIKE_FUZZ_ITERATIONS", 400);
    const char* base = std::getenv("KLONDIKE_FUZZ_SEED");
    // Text that is not a number gives seed 0, as atoi does, and the run goes on from there.
    const std::uint32_t first = base ? static_cast<std::uint32_t>(std::atoi(base)) : 1u;
    for (std::uint32_t seed = first; seed < first + 3; ++seed) {
        // The digits spell the case: seed 2 with the Spanish deck and three cards gives 211. A
        // failure reported as 211 is therefore replayed first by setting KLONDIKE_FUZZ_SEED to 2.
        const std::uint32_t runSeed = seed * 100 + GetParam().spanish * 10 + GetParam().three;
        // The three games share one table, so opening a game over a played one is covered as well.
        // Sound is on for even seeds.
        table.open(GetParam().spanish, GetParam().three, runSeed, seed % 2 == 0);
        const std::string broken = RandomPlayer(table, runSeed).play(gestures);
        ASSERT_TRUE(broken.empty()) << "seed " << runSeed << ": " << broken;
    }
}

// The same play with the window turning between tall and wide at random frames: mid-deal,
// mid-glide, mid-turn and with a card held.
TEST_P(KlondikeFuzz, TurningTheWindowMidPlayNeverBreaksTheTable) {
    const int gestures = cards::test::RandomPlay::gesturesPerRun("KLONDIKE_FUZZ_ITERATIONS", 400);
    const std::uint32_t runSeed = 7000 + GetParam().spanish * 10 + GetParam().three;
    // The turns have their own generator, so they take no numbers from the player's random
    // sequence.
    std::mt19937 turns(runSeed);
    int turned = 0;
    // Set before the table opens, so that the window can already turn while the cards are being
    // dealt.
    table.afterEachFrame = [&] {
        // One value in 30 lets the turn happen, about once per half second of play at 60 frames a
        // second.
        if (std::uniform_int_distribution<int>(0, 29)(turns) != 0) return;
        // True when the window is tall now, so it names the shape to change to.
        const bool wide = table.tree.camera().layout() == engine::Layout::Portrait;
        table.tree.setScreenSize(wide ? 1920 : 1080, wide ? 1080 : 1920);
        ++turned;
    };
    table.open(GetParam().spanish, GetParam().three, runSeed);
    const std::string broken = RandomPlayer(table, runSeed).play(gestures);
    ASSERT_TRUE(broken.empty()) << "seed " << runSeed << ", " << turned << " turns: " << broken;
    // Guards the test itself: a run in which the window hardly turned would prove nothing.
    EXPECT_GT(turned, 10);
}

INSTANTIATE_TEST_SUITE_P(Klondike, KlondikeFuzz,
                         ::testing::Values(FuzzCase{false, false}, FuzzCase{false, true},
                                           FuzzCase{true, false}, FuzzCase{true, true}),
                         [](const auto& info) {
                             // Test names may hold just letters and digits here, so the words are
                             // joined without spaces, as in SpanishThreeCards.
                             return std::string(info.param.spanish ? "Spanish" : "Poker") +
                                    (info.param.three ? "ThreeCards" : "OneCard");
                         });

}  // namespace
}  // namespace klondike::test
