/*
 * Checks a Spider table against its rules and gathers every breach into one text. It first follows
 * the suits that are leaving, then takes the undealt and departed cards out of the deck list, so
 * that what remains must match the cards on the table, and last walks the piles. It remembers
 * departed suits between calls, so one object must watch a game from before its first suit leaves
 * and be called after every frame. Rules about places and handlers wait until nothing moves.
 */
#include "tests/games/spider/SpiderInvariants.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "engine/Node.h"
#include "engine/SceneTree.h"
#include "engine/ui/Image.h"
#include "games/spider/CanvasGameSpider.h"
#include "games/spider/DraggableSpider.h"
#include "games/spider/GirarEffectCartaSpider.h"
#include "tests/games/spider/SpiderFixture.h"

namespace spider::test {

using engine::Node;
using engine::Vec3;

namespace {
bool turning(const Node& c) {
    return c.getComponent<GirarEffectCartaSpider>() != nullptr;
}
bool near(float a, float b) {
    return std::abs(a - b) < 1e-3f;
}
}  // namespace

std::string SpiderInvariants::check() {
    const CanvasGameSpider& g = table_.game();
    const bool dragging = table_.tree.input().dragging();
    std::ostringstream bad;

    // Runs leaving the table: thirteen cards, king to ace of one suit.
    std::map<const Node*, int> now;
    for (const Node* king : g.capaSortida->children()) {
        const int pal = CanvasGameSpider::getCard(king).pal;
        // `rank` is the rank due next and `n` the cards met, so a run that stops at the two has
        // every rank right but is reported with n = 12.
        int rank = 13, n = 0;
        for (const Node* c = king; CanvasGameSpider::isCarta(c); c = c->child(0), --rank, ++n)
            if (CanvasGameSpider::getCard(c).numero != rank ||
                CanvasGameSpider::getCard(c).pal != pal)
                bad << "leaving " << c->name() << " out of order; ";
        if (n != 13) bad << "a leaving run of " << n << " cards; ";
        // A run stays in the layer for many frames; only a king not seen at the previous call adds
        // a suit.
        if (!leaving_.count(king)) gone_.push_back(pal);
        now[king] = pal;
    }
    // Replaced, not merged: a king that has been destroyed is forgotten, so a later node at the
    // same address still counts as a new run.
    leaving_ = now;
    if (static_cast<int>(gone_.size()) != g.palsComplets)
        bad << gone_.size() << " runs left but " << g.palsComplets << " counted; ";
    if (table_.suitsShown() > g.palsComplets)
        bad << table_.suitsShown() << " suit pictures for " << g.palsComplets << " suits; ";
    if (!g.hasTasks() && table_.suitsShown() != g.palsComplets)
        bad << "at rest " << table_.suitsShown() << " suit pictures for " << g.palsComplets
            << " suits; ";

    std::vector<std::string> deck = table_.deck();
    auto take = [&](const std::string& text) {
        const auto it = std::find(deck.begin(), deck.end(), text);
        // Takes out one copy. A text that is not found is passed over here.
        if (it != deck.end()) deck.erase(it);
    };
    for (const CardSpider& c : g.cartesBaralla) take(c.ToString());
    for (int pal : gone_)
        for (int r = 1; r <= 13; ++r) take(CardSpider(r, pal).ToString());
    std::vector<Node*> cards;
    for (Node* c : table_.allCards())
        if (!c->isDescendantOf(*g.capaSortida)) cards.push_back(c);
    bad << common_.check({table_.tree, cards, deck, *g.capaSuperior, g.textPunts, g.textMoviments});

    // Tested only while isTimeGo is set. With three stacks left, 30 cards must be undealt.
    if (g.isTimeGo && static_cast<int>(g.cartesBaralla.size()) != 10 * g.getNStacks())
        bad << g.cartesBaralla.size() << " undealt cards in " << g.getNStacks() << " stacks; ";
    if (!dragging)
        for (const Node* zone : g.pilonsDropZone)
            if (zone->activeSelf()) bad << zone->name() << " active with nothing held; ";

    bool still = !table_.moving() && !dragging;
    for (int p = 0; p < 10; ++p) {
        const Node& pile = table_.pile(p);
        int cardChildren = 0;
        for (const Node* ch : pile.children()) cardChildren += CanvasGameSpider::isCarta(ch);
        if (g.isTimeGo && cardChildren > 1)
            bad << pile.name() << " holds " << cardChildren << " cards; ";
        bool faceUpBelow = false;
        for (const Node* c : table_.pileCards(p)) {
            // A card in the middle of its turn counts as face up.
            const bool down = CanvasGameSpider::isCartaGirada(c) && !turning(*c);
            if (down && faceUpBelow) bad << c->name() << " lies face-down on a face-up card; ";
            faceUpBelow = faceUpBelow || !down;
            if (!still) continue;
            const Node* below = c->parent();
            const Vec3 at = c->position(), base = below->position();
            const float dy = CanvasGameSpider::isCarta(below) ? g.separacioCartesPilo : 0;
            if (!near(at.x, base.x) || !near(at.y, base.y - dy))
                bad << c->name() << " rests out of place on pile " << p << "; ";
            const bool handler = c->getComponent<DraggableSpider>() != nullptr;
            // The last card of a pile should have its handler already while it turns, though
            // isPossibleDrag may still refuse it.
            const bool movable = g.isPossibleDrag(c) || (turning(*c) && c->childCount() == 0);
            if (handler != movable)
                bad << c->name()
                    << (handler ? " has a handler but cannot move; "
                                : " can move but has no handler; ");
            // Grey and movable must be opposites, so equal values are the error. Cards that are
            // face down or turning are left out.
            if (!CanvasGameSpider::isCartaGirada(c) && !turning(*c) && table_.grey(*c) == movable)
                bad << c->name() << (movable ? " is grey but movable; " : " is white but stuck; ");
        }
    }
    return bad.str();
}

}  // namespace spider::test
