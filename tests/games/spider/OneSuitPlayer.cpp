/*
 * Plays a one-suit game by choosing a tap, sending it as a script line and letting the table come
 * to rest, over and over. Every accepted line is recorded in order, so the list can replay the
 * game. Waiting steps frames directly and then writes them down as one `wait` line in place of the
 * last entry, so callers append an empty entry first and drop it if nothing had to move. open()
 * has to come before play(), because choosing a tap needs a table on the screen.
 */
#include "tests/games/spider/OneSuitPlayer.h"

#include <cstdio>
#include <sstream>
#include <stdexcept>

#include "engine/Node.h"
#include "engine/SceneTree.h"
#include "games/cards/Flip.h"
#include "games/cards/Glide.h"
#include "games/spider/CanvasGameSpider.h"
#include "games/spider/DraggableSpider.h"
#include "games/spider/GamePrefSpider.h"
#include "games/spider/SceneManagerZarpoSpider.h"
#include "tools/AppContext.h"
#include "tools/ScriptRunner.h"

namespace spider::test {

using engine::Node;

OneSuitPlayer::OneSuitPlayer(tools::AppContext& app, engine::HeadlessScreen& screen)
    : app_(app), screen_(screen) {}

// A refused line throws before it is recorded, so the script holds only lines that ran.
void OneSuitPlayer::run(const std::string& line) {
    std::istringstream in(line + "\n");
    std::ostringstream out, err;
    tools::ScriptRunner runner(app_, screen_, out, err);
    if (runner.run(in, "player") != 0) throw std::runtime_error(err.str());
    script_.push_back(line);
}

CanvasGameSpider& OneSuitPlayer::game() const {
    Node* table = app_.tree().findByName("CanvasGame");
    auto* g = table ? table->getComponent<CanvasGameSpider>() : nullptr;
    if (!g) throw std::logic_error("no Spider table on the screen");
    return *g;
}

// Gives up without an error after `limit * 60` frames, 600 by default, and still records them.
void OneSuitPlayer::settle(double limit) {
    // Once the table is gone there are no tasks to ask about, and only gliding or flipping nodes
    // count as movement.
    const auto still = [&] {
        const Node* table = app_.tree().findByName("CanvasGame");
        const auto* g = table ? table->getComponent<CanvasGameSpider>() : nullptr;
        if (g && g->hasTasks()) return false;
        bool moving = false;
        app_.tree().forEachInDrawOrder(
            [&](Node& n) {
                if (n.getComponent<cards::Glide>() || n.getComponent<cards::Flip>()) moving = true;
            },
            false);
        return !moving;
    };
    int frames = 0;
    auto& tree = app_.tree();
    while (!still() && frames < limit * 60) {
        tree.runFrame(tools::ScriptRunner::kFrame);
        ++frames;
    }
    if (frames == 0) return;
    // The frames just run, written so that `wait` runs the same number again.
    script_.pop_back();
    char buf[64];
    std::snprintf(buf, sizeof buf, "wait %.6f", frames * tools::ScriptRunner::kFrame);
    script_.push_back(buf);
}

void OneSuitPlayer::open() {
    // As a person would: the main menu, its game switch, the Spider menu's one-suit button.
    run("load MainSceneZorarured");
    run("wait 1");
    run("tap ButtonGame1");
    run("wait 1");
    run("tap ButtonMode" + std::to_string(GamePrefSpider::PALS_1));
    script_.push_back("");  // settle() writes its wait here
    settle();
    if (script_.back().empty()) script_.pop_back();
}

namespace {
// The length of the run of one suit that ends with `top`, counting down the pile.
int runBelow(const Node* top) {
    // Each card is a child of the one it lies on, so parent() leads to the base. For 9, 8, 7 with
    // `top` the 7 the result is 3; suits are not compared.
    int n = 0;
    for (const Node* c = top; CanvasGameSpider::isCartaDestapada(c); c = c->parent()) {
        ++n;
        const Node* below = c->parent();
        if (!CanvasGameSpider::isCartaDestapada(below) ||
            CanvasGameSpider::getCard(below).numero != CanvasGameSpider::getCard(c).numero + 1)
            break;
    }
    return n;
}

// Whether a run that starts another pile's broken top, other than `moving`, could go onto `card`.
bool takesARun(const CanvasGameSpider& g, const Node* card, const Node* moving) {
    // For a 7 this looks for a 6. Cards lying on `moving` are passed over too, since they leave
    // with it.
    const int want = CanvasGameSpider::getCard(card).numero - 1;
    for (const Node* pile : g.pilonsTauler)
        for (const Node* c = pile->child(0); CanvasGameSpider::isCarta(c); c = c->child(0))
            if (c != moving && !c->isDescendantOf(*moving) && g.isPossibleDrag(c) &&
                CanvasGameSpider::getCard(c).numero == want)
                return true;
    return false;
}
}  // namespace

std::string OneSuitPlayer::bestTap() const {
    const CanvasGameSpider& g = game();
    std::string best;
    // Starting at 0 with a strict comparison means that a worthless move is never chosen and that
    // the first of equal moves wins.
    int bestValue = 0;
    for (int p = 0; p < 10; ++p) {
        for (Node* c = g.pilonsTauler[static_cast<std::size_t>(p)]->child(0);
             CanvasGameSpider::isCarta(c); c = c->child(0)) {
            if (!c->getComponent<DraggableSpider>() || !g.isPossibleDrag(c)) continue;
            const Node* below = c->parent();
            const bool bottom = !CanvasGameSpider::isCarta(below);
            const bool onFaceDown = !bottom && CanvasGameSpider::isCartaGirada(below);
            // Never break a run apart: the card lies on the one it follows.
            if (!bottom && !onFaceDown &&
                CanvasGameSpider::getCard(below).numero == CanvasGameSpider::getCard(c).numero + 1)
                continue;
            // Tries the same suit, then any suit, then an empty pile, so a move onto an empty pile
            // is weighed only if no card takes the run.
            int to = g.getPiloPossible(c, true, true);
            if (to < 0) to = g.getPiloPossible(c, false, true);
            const bool ontoCard = to >= 0;
            if (!ontoCard) to = g.getPiloPossible(c, false, false);
            if (to < 0) continue;
            // Joining a card scores at least 100, ahead of any move to an empty pile. Uncovering a
            // card with a count of 3 moved onto a run of 4 gives 100 + 50 + 3 + 4 = 157. Moving a
            // whole pile to an empty one stays 0, or the player could shift it back and forth.
            int value = 0;
            if (ontoCard)
                value = 100 + (onFaceDown ? 50 : 0) + (bottom ? 30 : 0) +
                        CanvasGameSpider::getNCartes(c) + runBelow(g.getLastCartaPilo(to));
            else if (onFaceDown)
                value = 20 + CanvasGameSpider::getNCartes(c);
            else if (!bottom && takesARun(g, below, c))
                value = 10;  // parked on an empty pile, so that another run can join the card below
            if (value > bestValue) {
                bestValue = value;
                best = engine::SceneTree::pathOf(*c);
            }
        }
    }
    return best;
}

bool OneSuitPlayer::won() const {
    const Node* table = app_.tree().findByName("CanvasGame");
    const auto* g = table ? table->getComponent<CanvasGameSpider>() : nullptr;
    // The table gives way to the finish screen a while after the last suit.
    return g ? g->palsComplets == 8 && !g->isTimeGo
             : app_.tree().activeScreen() == SceneManagerZarpoSpider::FinishScene;
}

bool OneSuitPlayer::play(int maxGestures) {
    // won() is asked before anything that calls game(), which throws once the finish screen has
    // replaced the table.
    for (int i = 0; i < maxGestures && !won(); ++i) {
        const std::string tap = bestTap();
        if (!tap.empty()) {
            run("tap " + tap);
        } else if (game().getNStacks() > 0) {
            const Node* stack = game().piloTapat->child(game().piloTapat->childCount() - 1);
            run("tap " + engine::SceneTree::pathOf(*stack));
        } else {
            return false;
        }
        script_.push_back("");
        settle();
        if (script_.back().empty()) script_.pop_back();
    }
    // The last gesture allowed may have been the winning one.
    return won();
}

}  // namespace spider::test
