// Random play on the real screen in the three modes: taps, drags of runs and stock taps at
// random moments, also in the middle of glides, turns and suits leaving, with the table's
// invariants checked after every frame. SPIDER_FUZZ_ITERATIONS sets the gestures per run.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "engine/Camera.h"
#include "engine/Node.h"
#include "engine/SceneTree.h"
#include "games/spider/DraggableSpider.h"
#include "games/spider/GamePrefSpider.h"
#include "games/spider/GirarEffectCartaSpider.h"
#include "games/spider/MoveEffectTirarSpider.h"
#include "tests/games/cards/RandomPlay.h"
#include "tests/games/spider/SpiderFixture.h"
#include "tests/games/spider/SpiderInvariants.h"

namespace spider::test {
namespace {

using engine::Node;
using engine::Vec2;

class RandomPlayer : public cards::test::RandomPlay {
  public:
    // With `turns`, the window also turns between tall and wide now and then; with
    // `completeFirst`, the first gesture completes a suit when the table offers one, so that the
    // random gestures meet a suit leaving.
    RandomPlayer(SpiderTable& table, std::uint32_t seed, bool turns = false,
                 bool completeFirst = false)
        : RandomPlay(table, seed, [this] { return invariants_.check(); }),
          table_(table),
          invariants_(table),
          turns_(turns),
          completeFirst_(completeFirst) {}

  private:
    static bool busy(const Node& n) {
        return n.getComponent<MoveEffectTirarSpider>() || n.getComponent<GirarEffectCartaSpider>();
    }
    // Mostly a card the player may move, often one in the middle of something, sometimes any.
    Node* someCard() {
        std::vector<Node*> handled, busyNow, all = table_.allCards();
        if (all.empty()) return nullptr;
        for (Node* c : all) {
            auto* d = c->getComponent<DraggableSpider>();
            if (!d || !d->isLive()) continue;
            handled.push_back(c);
            if (busy(*c) || (c->parent() && busy(*c->parent()))) busyNow.push_back(c);
        }
        const int r = between(0, 9);
        if (!busyNow.empty() && r < 3) return pick(busyNow);
        return !handled.empty() && r < 8 ? pick(handled) : pick(all);
    }
    Vec2 dropTarget() {
        const int r = between(0, 99);
        if (r < 65) return jitter(table_.pileDropPoint(between(0, 9)));
        if (r < 85) return anywhere();
        return jitter(table_.touchPoint(*pick(table_.allCards())));
    }
    // A drag the rules accept, onto a gliding card when there is one.
    void legalDrag() {
        struct Move {
            Node* card;
            int pile;
        };
        std::vector<Move> moves, ontoBusy;
        const CanvasGameSpider& g = table_.game();
        for (Node* c : table_.allCards()) {
            auto* d = c->getComponent<DraggableSpider>();
            if (!d || !d->isLive() || !g.isPossibleDrag(c)) continue;
            for (int n = 0; n < 10; ++n) {
                if (!g.isPiloPossible(n, c, false, false)) continue;
                if (g.getPiloPare(c) == &table_.pile(n)) continue;
                moves.push_back({c, n});
                if (busy(*g.getLastCartaPilo(n))) ontoBusy.push_back({c, n});
            }
        }
        if (moves.empty()) return;
        const Move m = !ontoBusy.empty() && between(0, 1) == 0 ? pick(ontoBusy) : pick(moves);
        const Vec2 from = jitter(table_.touchPoint(*m.card), 0.15f),
                   to = jitter(table_.pileDropPoint(m.pile));
        note("drag " + m.card->name() + " onto pile " + std::to_string(m.pile) + " from " +
             at(from) + " to " + at(to));
        drag(from, to);
    }

    // A tap that completes a suit, when the table offers one: the run from the card goes down
    // to the ace and the pile it goes to climbs to the king, all of one suit.
    bool completingTap() {
        const CanvasGameSpider& g = table_.game();
        for (Node* c : table_.allCards()) {
            auto* d = c->getComponent<DraggableSpider>();
            if (!d || !d->isLive() || !g.isPossibleDrag(c)) continue;
            const int to = g.getPiloPossible(c, true, true);
            if (to < 0) continue;
            const int pal = CanvasGameSpider::getCard(c).pal;
            int low = CanvasGameSpider::getCard(c).numero, high = low;
            for (const Node* n = c->child(0); n; n = n->child(0)) --low;
            for (const Node* n = g.getLastCartaPilo(to);
                 CanvasGameSpider::isCartaDestapada(n) && CanvasGameSpider::getCard(n).pal == pal &&
                 CanvasGameSpider::getCard(n).numero == high + 1;
                 n = n->parent())
                ++high;
            if (low != 1 || high != 13) continue;
            const Vec2 p = jitter(table_.touchPoint(*c), 0.1f);
            note("tap " + c->name() + " to complete a suit at " + at(p));
            tap(p);
            return true;
        }
        return false;
    }

    void gesture() override {
        if (completeFirst_) {
            completeFirst_ = false;
            if (completingTap()) return;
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
        // Often enough that suits leave before random moves bury their aces.
        if (between(0, 7) == 0 && completingTap()) return;
        const int r = between(0, 99);
        Node* c = someCard();
        if (r < 30 && c) {
            const Vec2 p = jitter(table_.touchPoint(*c), 0.15f);
            note("tap " + c->name() + " at " + at(p));
            tap(p);
        } else if (r < 42 && c) {
            const Vec2 from = jitter(table_.touchPoint(*c), 0.15f), to = dropTarget();
            note("drag " + c->name() + " from " + at(from) + " to " + at(to));
            drag(from, to);
        } else if (r < 62) {
            legalDrag();
        } else if (r < 70) {
            const Vec2 p = jitter(table_.stockPoint(), 0.2f);
            note("tap the stock at " + at(p));
            tap(p);
        } else if (r < 74) {
            const Vec2 p = anywhere();
            note("tap " + at(p));
            tap(p);
        } else if (r < 78 && c) {
            std::string what = "taps in one frame:";
            for (int i = between(2, 3); i > 0; --i) {
                const Vec2 p = between(0, 2) == 0 ? jitter(table_.stockPoint(), 0.2f)
                                                  : jitter(table_.touchPoint(*someCard()), 0.15f);
                what += " " + at(p);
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

    SpiderTable& table_;
    SpiderInvariants invariants_;
    bool turns_;
    bool completeFirst_;
};

// A table a move or two away from completed suits: king to two of the mode's last suit on
// piles 0 and 7, their aces on top of piles 4 and 9, the rest of the deck spread below.
SpiderLayout nearlyComplete(int mode, std::uint32_t seed) {
    std::vector<std::string> deck = SpiderTable::modeDeck(mode);
    std::mt19937 rng(seed);
    std::shuffle(deck.begin(), deck.end(), rng);
    const int pal = 4;
    SpiderLayout layout;
    std::vector<std::string> runs;
    for (int k = 0; k < 2; ++k)
        for (int r = 13; r >= 1; --r) runs.push_back(CardSpider(r, pal).ToString());
    for (const std::string& s : runs) deck.erase(std::find(deck.begin(), deck.end(), s));
    for (int p = 0; p < 10; ++p) {
        auto& pile = layout.tableau[static_cast<std::size_t>(p)];
        for (int i = 0; i < 3; ++i) {
            pile.push_back((i < 2 ? "~" : "") + deck.back());
            deck.pop_back();
        }
    }
    for (int p : {0, 7}) {
        auto& pile = layout.tableau[static_cast<std::size_t>(p)];
        pile.resize(2);
        for (int r = 13; r >= 2; --r) pile.push_back(CardSpider(r, pal).ToString());
    }
    layout.tableau[4].push_back(CardSpider(1, pal).ToString());
    layout.tableau[9].push_back(CardSpider(1, pal).ToString());
    layout.stacks = 4;
    return layout;
}

struct FuzzCase {
    int mode;
    bool nearlyComplete;
    bool turns = false;  // the window turns between tall and wide at random moments
};
void PrintTo(const FuzzCase& c, std::ostream* os) {
    *os << "mode " << c.mode << (c.nearlyComplete ? ", suits about to complete" : ", a deal")
        << (c.turns ? ", the window turning" : "");
}

class SpiderFuzz : public SpiderFixture, public ::testing::WithParamInterface<FuzzCase> {};

TEST_P(SpiderFuzz, RandomPlayNeverLosesACardNorBreaksTheTable) {
    const int gestures = cards::test::RandomPlay::gesturesPerRun("SPIDER_FUZZ_ITERATIONS", 400);
    const char* base = std::getenv("SPIDER_FUZZ_SEED");
    const std::uint32_t first = base ? static_cast<std::uint32_t>(std::atoi(base)) : 1u;
    const FuzzCase& c = GetParam();
    for (std::uint32_t seed = first; seed < first + 3; ++seed) {
        const std::uint32_t runSeed =
            seed * 100 + static_cast<std::uint32_t>(c.mode) * 10 + (c.nearlyComplete ? 1u : 0u);
        if (c.nearlyComplete) {
            table.deal(c.mode, runSeed, seed % 2 == 0);
            table.lay(nearlyComplete(c.mode, runSeed));
        } else {
            table.open(c.mode, runSeed, seed % 2 == 0);
        }
        const std::string broken =
            RandomPlayer(table, runSeed, c.turns, c.nearlyComplete).play(gestures);
        ASSERT_TRUE(broken.empty()) << "seed " << runSeed << ": " << broken;
        // The runs must have met what they are meant to shake: a suit leaving mid-play.
        if (c.nearlyComplete) {
            EXPECT_GT(table.game().palsComplets, 0) << "seed " << runSeed;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Spider, SpiderFuzz,
                         ::testing::Values(FuzzCase{GamePrefSpider::PALS_1, false},
                                           FuzzCase{GamePrefSpider::PALS_2, false},
                                           FuzzCase{GamePrefSpider::PALS_4, false},
                                           FuzzCase{GamePrefSpider::PALS_1, true},
                                           FuzzCase{GamePrefSpider::PALS_2, true},
                                           FuzzCase{GamePrefSpider::PALS_4, true},
                                           FuzzCase{GamePrefSpider::PALS_2, false, true},
                                           FuzzCase{GamePrefSpider::PALS_4, true, true}),
                         [](const auto& info) {
                             return "Mode" + std::to_string(info.param.mode) +
                                    (info.param.nearlyComplete ? "SuitsAboutToComplete" : "Deal") +
                                    (info.param.turns ? "WindowTurning" : "");
                         });

}  // namespace
}  // namespace spider::test
