// Random play on the real screen: taps, drags and stock taps at random moments, also in the
// middle of glides, turns and stock turns, with the table's invariants checked after every frame.
// KLONDIKE_FUZZ_ITERATIONS sets the number of gestures per run (the sanitizer build runs more).
#include <gtest/gtest.h>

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
#include "tests/klondike/KlondikeFixture.h"
#include "tests/klondike/TableInvariants.h"

namespace klondike::test {
namespace {

using engine::Node;
using engine::Vec2;

// An unset variable, text without a leading number, zero and negative values all end up as 400,
// because atoi gives 0 where it finds no number. "250" gives 250.
int gesturesPerRun() {
    const char* env = std::getenv("KLONDIKE_FUZZ_ITERATIONS");
    const int n = env ? std::atoi(env) : 0;
    return n > 0 ? n : 400;
}

// Plays one game at random and stops at the first frame that breaks an invariant.
class RandomPlayer {
  public:
    RandomPlayer(KlondikeTable& table, std::uint32_t seed)
        : table_(table), rng_(seed), invariants_(table) {}

    // Plays `gestures` gestures from the first frame of the deal; "" when every frame kept
    // every invariant, else what broke and the gestures that led there.
    std::string play(int gestures) {
        frame();  // the screen's set-up creates the cards
        // broken_ is tested between gestures, not inside them: a gesture that breaks the table
        // still sends the rest of its input, but frame() no longer steps the game.
        for (int i = 0; i < gestures && broken_.empty(); ++i) gesture();
        // Finally everything comes to rest, and must be in order then too.
        for (int f = 0; f < 600 && broken_.empty() && (table_.moving() || table_.game().hasTasks());
             ++f)
            frame();
        // The loop above gives up after 600 frames, ten seconds at 1/60 s, so a glide or turn that
        // never ends becomes a failure here instead of a hang.
        if (broken_.empty() && table_.moving()) broken_ = "the table never came to rest";
        if (broken_.empty()) return "";
        std::ostringstream out;
        out << broken_ << "\nafter frame " << frames_ << "; last gestures:\n";
        for (const std::string& g : log_) out << "  " << g << "\n";
        return out.str();
    }

  private:
    // The player's frames all run through here. Once broken_ is set this does nothing, so the
    // first failure and its frame number survive until the report. When step() throws, frames_ is
    // not raised, and the report then names the last frame that completed.
    void frame() {
        if (!broken_.empty()) return;
        try {
            table_.step();
        } catch (const std::exception& e) {
            broken_ = std::string("exception: ") + e.what();
            return;
        }
        ++frames_;
        // check() returns "" when nothing is wrong, which leaves broken_ empty and lets the play
        // go on.
        broken_ = invariants_.check();
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) frame();
    }
    // Stamps the gesture with the number of frames completed so far. It has to be called before
    // the frames it describes, or a failing gesture would be absent from the log. The oldest entry
    // drops out beyond 40.
    void note(const std::string& what) {
        log_.push_back("frame " + std::to_string(frames_) + ": " + what);
        if (log_.size() > 40) log_.pop_front();
    }
    float uniform(float lo, float hi) {
        return std::uniform_real_distribution<float>(lo, hi)(rng_);
    }
    // Both ends are included, unlike uniform(), whose upper end is excluded: between(0, 3) == 0
    // holds one time in four.
    int between(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
    static std::string at(Vec2 p) {
        std::ostringstream s;
        s << "(" << p.x << ", " << p.y << ")";
        return s.str();
    }

    template <class T>
    T pick(const std::vector<T>& pool) {
        // The pool must not be empty, since between(0, -1) is not a valid range. Callers test
        // their filtered lists first or pass the full list of cards.
        return pool[static_cast<std::size_t>(between(0, static_cast<int>(pool.size()) - 1))];
    }
    static bool busy(const Node& n) {
        return n.getComponent<MoveEffectTirar>() || n.getComponent<GirarEffectCarta>();
    }
    // A card to act on: mostly one the player may move, often one in the middle of something
    // (gliding, or lying on a card that turns), sometimes any.
    Node* someCard() {
        // busyNow is a subset of handled. When it has cards, the roll of ten gives 30% busy, 50%
        // handled and 20% any card; when it is empty, rolls 0 to 2 fall through to handled, making
        // 80% and 20%. With no handled card the pick is from all.
        std::vector<Node*> handled, busyNow, all = table_.allCards();
        for (Node* c : all) {
            auto* d = c->getComponent<Draggable>();
            if (!d || !d->isLive()) continue;
            handled.push_back(c);
            if (busy(*c) || (c->parent() && busy(*c->parent()))) busyNow.push_back(c);
        }
        const int r = between(0, 9);
        if (!busyNow.empty() && r < 3) return pick(busyNow);
        return !handled.empty() && r < 8 ? pick(handled) : pick(all);
    }
    // Moves a point by up to 0.3 world units on both axes, so touches land off centre and
    // sometimes beside their target.
    Vec2 jitter(Vec2 p) { return {p.x + uniform(-0.3f, 0.3f), p.y + uniform(-0.3f, 0.3f)}; }
    Vec2 anywhere() {
        const Vec2 half = engine::Camera::kWorldSize * 0.5f;
        return {uniform(-half.x, half.x), uniform(-half.y, half.y)};
    }
    Vec2 dropTarget() {
        // When the top card of some tableau pile is busy, one drop in three aims at such a pile.
        // The other drops go 45% to the tableau (0 to 6), 20% to the foundations (7 to 10), 20%
        // anywhere and 15% onto a random card. getLastCartaPilo is dereferenced here, so it has to
        // give a node for an empty pile as well.
        std::vector<int> turningTops;
        for (int i = 0; i < 7; ++i)
            if (busy(*table_.game().getLastCartaPilo(i))) turningTops.push_back(i);
        if (!turningTops.empty() && between(0, 2) == 0)
            return jitter(table_.pileDropPoint(pick(turningTops)));
        const int r = between(0, 99);
        if (r < 45) return jitter(table_.pileDropPoint(between(0, 6)));
        if (r < 65) return jitter(table_.pileDropPoint(between(7, 10)));
        if (r < 85) return anywhere();
        return jitter(table_.touchPoint(*pick(table_.allCards())));
    }

    void tap(Vec2 p) {
        // The release uses the same world point as the press even when frames pass between them,
        // so the card underneath may have moved on by then.
        table_.tree.input().pointerDown(table_.screenAt(p));
        if (between(0, 3) == 0) frames(between(1, 20));  // a long press is still a tap
        table_.tree.input().pointerUp(table_.screenAt(p));
        frame();
    }
    void drag(Vec2 from, Vec2 to) {
        const int steps = between(1, 8);
        table_.tree.input().pointerDown(table_.screenAt(from));
        frame();
        // The points divide the way evenly and the last one is exactly `to`: with 4 steps they lie
        // at 0.25, 0.5, 0.75 and 1. Zero frames may follow a move, so several moves can reach the
        // table within one frame.
        for (int i = 1; i <= steps; ++i) {
            table_.tree.input().pointerMove(
                table_.screenAt(from + (to - from) * (static_cast<float>(i) / steps)));
            frames(between(0, 2));
        }
        // One drag in five hovers over its target for 1 to 15 frames before letting go, which
        // gives running glides and turns time to end under the held card.
        if (between(0, 4) == 0) frames(between(1, 15));
        table_.tree.input().pointerUp(table_.screenAt(to));
        frame();
    }

    // A drag the rules accept, onto a card still turning when there is one.
    void legalDrag() {
        struct Move {
            Node* card;
            int pile;
        };
        // ontoTurning repeats those entries of moves whose target is a tableau pile with a busy
        // top card, so that they can be favoured below.
        std::vector<Move> moves, ontoTurning;
        const CanvasGame& g = table_.game();
        for (Node* c : table_.allCards()) {
            auto* d = c->getComponent<Draggable>();
            if (!d || !d->isLive()) continue;
            for (int n = 0; n <= 10; ++n) {
                // Piles 0 to 6 follow the tableau rule and 7 to 10 the foundation rule, so the
                // pile number decides which question is asked.
                if (n <= 6 ? !g.isPiloPossible(n, c) : !g.isPiloFinalPossible(n, c)) continue;
                // Tableau cards hang from one another as children. If the pile's last card
                // descends from c, it would be lifted together with c, so that pile is no target.
                if (n <= 6 && g.getLastCartaPilo(n)->isDescendantOf(*c)) continue;
                moves.push_back({c, n});
                if (n <= 6 && busy(*g.getLastCartaPilo(n))) ontoTurning.push_back({c, n});
            }
        }
        // With no legal move the gesture sends no input and logs nothing; gesture() still runs its
        // closing frames.
        if (moves.empty()) return;
        const Move m = !ontoTurning.empty() && between(0, 1) == 0 ? pick(ontoTurning) : pick(moves);
        const Vec2 from = jitter(table_.touchPoint(*m.card)),
                   to = jitter(table_.pileDropPoint(m.pile));
        note("drag " + m.card->name() + " onto pile " + std::to_string(m.pile) + " from " +
             at(from) + " to " + at(to));
        drag(from, to);
    }

    // One roll of 100 picks the gesture: 28 card taps, 17 free drags, 10 legal drags, 17 stock
    // taps, 4 taps anywhere, 4 bursts, 15 waits and 5 waits for rest. Adding or reordering a
    // random draw changes what an existing seed plays.
    void gesture() {
        const int r = between(0, 99);
        if (r < 28) {
            Node* c = someCard();
            const Vec2 p = jitter(table_.touchPoint(*c));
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
            for (int i = between(2, 3); i > 0; --i) {
                const engine::Vec3 s = table_.game().piloBarallaTapat->position();
                const Vec2 p = between(0, 2) == 0 ? jitter({s.x, s.y})
                                                  : jitter(table_.touchPoint(*someCard()));
                what += " " + at(p);
                table_.tree.input().pointerDown(table_.screenAt(p));
                table_.tree.input().pointerUp(table_.screenAt(p));
            }
            // The burst is logged after its input because the text collects the points, but still
            // before the frame that may break the table.
            note(what);
            frame();
        } else if (r < 95) {
            const int n = between(0, 30);
            note("wait " + std::to_string(n) + " frames");
            frames(n);
        } else {
            note("wait for rest");
            // The limit of 400 frames keeps this from hanging. Reaching it is no failure here, as
            // play() makes that judgement at the end.
            for (int f = 0; f < 400 && (table_.moving() || table_.game().hasTasks()); ++f) frame();
        }
        // At most three frames separate gestures, so the next one often starts while the effects
        // of this one are still running.
        frames(between(0, 3));
    }

    KlondikeTable& table_;
    // The source of all random choices in this class. The standard fixes the engine's numbers but
    // not those of the distributions, so a seed is sure to replay the same gestures only with the
    // same standard library.
    std::mt19937 rng_;
    // Remembers the move count from frame to frame, which is why a new game needs a new
    // RandomPlayer.
    TableInvariants invariants_;
    std::deque<std::string> log_;
    std::string broken_;
    int frames_ = 0;
};

struct FuzzCase {
    bool spanish;
    bool three;
};

class KlondikeFuzz : public KlondikeFixture, public ::testing::WithParamInterface<FuzzCase> {};

TEST_P(KlondikeFuzz, RandomPlayNeverBreaksTheTable) {
    const int gestures = gesturesPerRun();
    const char* base = std::getenv("KLONDIKE_FUZZ_SEED");
    const std::uint32_t first = base ? static_cast<std::uint32_t>(std::atoi(base)) : 1u;
    for (std::uint32_t seed = first; seed < first + 3; ++seed) {
        // Gives each case and seed its own number: seed 2 with the Spanish deck and three cards is
        // 211. To replay a reported 211, set KLONDIKE_FUZZ_SEED to 2, not to 211.
        const std::uint32_t runSeed = seed * 100 + GetParam().spanish * 10 + GetParam().three;
        // Uses open() and not deal(), so the deal itself is played on and checked. The three
        // rounds share one table object, and the sound is on for even seeds.
        table.open(GetParam().spanish, GetParam().three, runSeed, seed % 2 == 0);
        const std::string broken = RandomPlayer(table, runSeed).play(gestures);
        ASSERT_TRUE(broken.empty()) << "seed " << runSeed << ": " << broken;
    }
}

INSTANTIATE_TEST_SUITE_P(Klondike, KlondikeFuzz,
                         ::testing::Values(FuzzCase{false, false}, FuzzCase{false, true},
                                           FuzzCase{true, false}, FuzzCase{true, true}),
                         [](const auto& info) {
                             // GoogleTest wants unique names of plain letters and digits here; the
                             // two flags give four, such as SpanishThreeCards.
                             return std::string(info.param.spanish ? "Spanish" : "Poker") +
                                    (info.param.three ? "ThreeCards" : "OneCard");
                         });

}  // namespace
}  // namespace klondike::test
