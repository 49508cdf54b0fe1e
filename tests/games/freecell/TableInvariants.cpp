/*
 * Audits a FreeCell table between frames and describes each broken rule in one string, so a test
 * can compare the result with "". The check gathers the cards from the fixture, hands the rules
 * shared by card tables to the common checker, then walks the cards twice: once to learn whether
 * any glides, once to judge each by its pile, its neighbours in the chain, its place and its tint.
 * Rules about finished piles wait until the deal is over, and a card in motion is excused from the
 * rules of place and tint. Nothing on the table is changed.
 */
#include "tests/games/freecell/TableInvariants.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "engine/Node.h"
#include "engine/SceneTree.h"
#include "engine/ui/Image.h"
#include "games/cards/Glide.h"
#include "games/freecell/CanvasGameFreeCell.h"
#include "games/freecell/DraggableFreeCell.h"
#include "games/freecell/MoveEffectTirarFreeCell.h"
#include "tests/games/freecell/FreeCellFixture.h"

namespace freecell::test {

using engine::Node;
using engine::Vec3;

namespace {
constexpr float kPlace = 1e-3f;  // world units

// The bound is strict, and a NaN coordinate compares false, so it is reported as out of place.
bool near(float a, float b) {
    return std::abs(a - b) < kPlace;
}

// Climbs from the card through the cards it lies on, since a cascade is a parent chain and a glide
// on a lower card carries those above it. The climb ends at the first node that is not a card.
bool gliding(const Node& card) {
    for (const Node* n = &card; CanvasGameFreeCell::isCarta(n); n = n->parent())
        if (n->getComponent<MoveEffectTirarFreeCell>()) return true;
    return false;
}

// Same climb as for glides: dragging the base of a run also moves the cards chained to it, though
// only the base has isMove set.
bool held(const Node& card) {
    for (const Node* n = &card; CanvasGameFreeCell::isCarta(n); n = n->parent())
        if (auto* d = n->getComponent<DraggableFreeCell>(); d && d->isMove) return true;
    return false;
}
}  // namespace

std::string TableInvariants::check() {
    if (!table_.onTable()) return "";
    const CanvasGameFreeCell& g = table_.game();
    const bool dragging = table_.tree.input().dragging();
    std::ostringstream bad;

    const std::vector<Node*> cards = table_.allCards();
    // The cards still to deal have no node yet.
    std::vector<std::string> deck;
    for (const std::string& t : FreeCellTable::deckTexts())
        if (std::find(g.cartesBaralla.begin(), g.cartesBaralla.end(), CardFreeCell(t)) ==
            g.cartesBaralla.end())
            deck.push_back(t);
    bad << common_.check(
        {table_.tree, cards, deck, *g.pilonsDropZone, g.textPunts, g.textMoviments});
    // The second test keeps the table counted as dealt when the clock has run but is now stopped.
    const bool dealt = g.isTimeGo || g.timer > 0;
    bool anyGlide = false;
    // Needs its own pass, because a card early in the list must already know of a glide later in
    // it.
    for (const Node* c : cards) anyGlide = anyGlide || c->getComponent<MoveEffectTirarFreeCell>();

    for (Node* c : cards) {
        const std::string& name = c->name();
        Node* pile = g.getPiloPare(c);
        const bool onCard = CanvasGameFreeCell::isCarta(c->parent());
        const auto* drag = c->getComponent<DraggableFreeCell>();
        // Stands before the dealt test, so it holds during the deal too.
        if (drag && anyGlide) bad << name << " has a drag handler while a card glides; ";
        if (!dealt) continue;
        const bool tableau = CanvasGameFreeCell::isPiloTauler(pile);
        if (!tableau && !CanvasGameFreeCell::isPiloFreecell(pile) &&
            !CanvasGameFreeCell::isPiloFinal(pile)) {
            bad << name << " lies on " << pile->name() << " after the deal; ";
            continue;
        }
        // Only the bottom card hangs from the pile itself; each later one is the child of the card
        // before it. Five cards in a cascade still give the pile a childCount of 1.
        if (tableau && !onCard && pile->childCount() != 1)
            bad << pile->name() << " holds " << pile->childCount() << " nodes, not a chain; ";
        if (!tableau && onCard) bad << name << " lies on a card outside the cascades; ";
        if (drag && tableau) {
            // Follows the chain from this card to its open end: a handler here would lift all of
            // them.
            for (const Node* n = c; CanvasGameFreeCell::isCarta(n); n = n->child(0))
                if (!g.isPossibleDrag(n)) bad << name << " has a handler under a broken run; ";
        }
        if (drag && CanvasGameFreeCell::isPiloFinal(pile) &&
            c != pile->child(pile->childCount() - 1))
            bad << name << " has a handler under a foundation's top; ";

        // The structural rules above still apply to a moving card; only place and tint are
        // skipped.
        if (gliding(*c) || held(*c)) continue;
        // At rest: in its place, tinted as it may move.
        const Vec3 at = c->position(), local = c->localPosition();
        const auto* image = c->getComponent<engine::ui::Image>();
        if (tableau) {
            // Offsets are relative to the parent, so they add up along the chain: the third card
            // lies two separations below its pile.
            if (!near(local.x, 0) || !near(local.z, 0) ||
                !near(local.y, onCard ? -g.separacioCartesPilo : 0))
                bad << name << " rests off its place in " << pile->name() << "; ";
            if (!anyGlide) {
                bool movable = true;
                // One card that cannot be dragged makes every card under it immovable too, so
                // those must be grey.
                for (const Node* n = c; CanvasGameFreeCell::isCarta(n); n = n->child(0))
                    movable = movable && g.isPossibleDrag(n);
                if ((image->tint() == engine::Color::white()) != movable)
                    bad << name << " is tinted " << (movable ? "grey" : "white") << "; ";
            }
        } else {
            // Cells and foundations stack their cards as siblings, so each is compared with the
            // pile in world space, on x and y only.
            if (!near(at.x, pile->position().x) || !near(at.y, pile->position().y))
                bad << name << " rests off the place of " << pile->name() << "; ";
            if (image->tint() != engine::Color::white())
                bad << name << " is grey off the cascades; ";
        }
    }

    if (dealt) {
        for (const Node* cell : g.pilonsFreecell)
            if (CanvasGameFreeCell::cardCount(cell) > 1)
                bad << cell->name() << " holds two cards; ";
        for (std::size_t k = 0; k < g.pilonsFinal.size(); ++k) {
            const std::vector<Node*> f = table_.pileCards(*g.pilonsFinal[k]);
            for (std::size_t i = 0; i < f.size(); ++i) {
                const CardFreeCell c = CanvasGameFreeCell::getCard(f[i]);
                // Foundation k takes suit k + 1 and position i takes rank i + 1: on foundation 1,
                // position 2 must hold 3#2.
                if (c.pal != static_cast<int>(k) + 1 || c.numero != static_cast<int>(i) + 1)
                    bad << "foundation " << k << " holds " << c.ToString() << " at " << i << "; ";
            }
        }
    }
    // Checked in one direction only: inactive zones during a drag are not reported.
    if (!dragging && g.pilonsDropZone->activeSelf()) bad << "drop zones live with no drag; ";
    return bad.str();
}

}  // namespace freecell::test
