// The move rules of the Spider table, the tap, the placement of a run and the stock deal.
#include <algorithm>

#include "engine/Node.h"
#include "engine/SceneTree.h"
#include "engine/ui/Button.h"
#include "games/cards/CardsAndMotion.h"
#include "games/cards/UndoHistory.h"
#include "games/spider/CanvasGameSpider.h"
#include "games/spider/GirarEffectCartaSpider.h"

namespace spider {

using engine::Node;
using engine::Vec3;

namespace {
// Whether the run from `card` up descends one rank at a time to an ace.
bool descendsToAce(const Node* card) {
    // Only child(0) is followed, as a pile is one chain. A lone ace passes at once, while 5-4-3 is
    // in order but ends on rank 3 and fails.
    int rank = CanvasGameSpider::getCard(card).numero;
    for (const Node* n = card->child(0); CanvasGameSpider::isCarta(n); n = n->child(0)) {
        const int r = CanvasGameSpider::getCard(n).numero;
        if (r != rank - 1) return false;
        rank = r;
    }
    return rank == 1;
}
}  // namespace

bool CanvasGameSpider::isPiloPossible(int nPilo, const Node* card, bool exigirMateixPal,
                                      bool exigirPiloNoBuit) const {
    if (nPilo < 0 || nPilo >= static_cast<int>(pilonsTauler.size()) || !isCarta(card)) return false;
    const Node* top = getLastCartaPilo(nPilo);
    // A run never goes onto itself.
    if (top->isDescendantOf(*card) || top == card) return false;
    const CardSpider c = getCard(card);
    // Each stack still in the stock will add a card to every pile, so room is kept for them. With
    // 18 cards in the pile, a run of 3 and 4 stacks left, the sum is 25 and just fits; a run of 4
    // makes 26 and falls under the stricter rule below.
    const int n = getNCartesPilo(nPilo) + getNCartes(card) + getNStacks();
    if (n <= maxCartesPilo) {
        if (!isCarta(top)) return !exigirPiloNoBuit;
        // A face-down top, waiting to turn after a suit left, takes nothing: its rank is
        // not for the player to know yet.
        if (isCartaGirada(top) && !top->getComponent<GirarEffectCartaSpider>()) return false;
        const CardSpider t = getCard(top);
        if (c.numero + 1 != t.numero) return false;
        // The suit counts only when both flags are set; otherwise the next lower rank is enough.
        return !(exigirMateixPal && exigirPiloNoBuit) || c.pal == t.pal;
    }
    // Past the limit only a move that completes a king-to-ace run, which then leaves the table.
    if (!descendsToAce(card)) return false;
    // Climbs from the pile's top towards its root, wanting one rank more at each card. A run from
    // 5 to the ace needs 6, 7 and so on up to 13; a gap, a face-down card or the pile node itself
    // ends the walk without a match.
    int expected = c.numero + 1;
    for (const Node* t = top; isCartaDestapada(t); t = t->parent()) {
        if (getCard(t).numero != expected) return false;
        if (expected == nCartesPal) return true;
        ++expected;
    }
    return false;
}

int CanvasGameSpider::getPiloPossible(const Node* carta, bool exigirMateixPal,
                                      bool exigirPiloNoBuit) const {
    const int N = static_cast<int>(pilonsTauler.size());
    const Node* pile = carta;
    while (isCarta(pile) && pile->parent()) pile = pile->parent();
    // The clamp keeps the start within range even when the root above the card is no tableau pile.
    const int a = std::clamp(getNPilo(pile), 0, N - 1);
    // Tries the left neighbour first, then goes on leftwards and wraps round, leaving out the home
    // pile. From pile 3 of ten the order is 2, 1, 0, 9, down to 4.
    for (int i = N - 1; i >= 1; --i) {
        const int p = (a + i) % N;
        if (isPiloPossible(p, carta, exigirMateixPal, exigirPiloNoBuit)) return p;
    }
    return -1;
}

void CanvasGameSpider::moureCartaAutomaticament(Node* carta) {
    // Prefers the same suit, then any suit, and takes an empty pile last, since the first two
    // calls refuse one. When nothing fits, the move counter stays as it was, and the tap handler
    // reads that as no action.
    int p = getPiloPossible(carta, true, true);
    if (p < 0) p = getPiloPossible(carta, false, true);
    if (p < 0) p = getPiloPossible(carta, false, false);
    if (p >= 0) collocarPiloTauler(carta, p);
}

void CanvasGameSpider::collocarPiloTauler(Node* carta, int nPilo, Node* from) {
    // The target and the source pile are both read before the run is moved, because afterwards the
    // run's own place would give the wrong answer. A source that is not a tableau pile yields -1,
    // and no card is turned there.
    Node* dest = getLastCartaPilo(nPilo);
    Node* src = getPiloPare(from ? from : carta);
    const auto known = std::find(pilonsTauler.begin(), pilonsTauler.end(), src);
    const int srcPilo = known == pilonsTauler.end() ? -1 : getNPilo(src);

    Node* pile = pilonsTauler.at(static_cast<std::size_t>(nPilo));
    pile->setAsLastSibling();
    Vec3 end = dest->position();
    if (isCarta(dest)) end.y -= separacioCartesPilo;
    moureCartaEffect(carta, dest, end, true);
    incrementarMoviement();
    if (srcPilo >= 0) girarUltimaCartaPilo(srcPilo);
    // Dealt cards come through here as well as played ones, so a stock deal can also complete a
    // suit. The task ends at once if the pile holds no full run.
    startTask(elimiarPiloComplet(nPilo), cards::CardsAndMotion::pace(*tree()));
}

void CanvasGameSpider::pujarCartes() {
    if (getNStacks() == 0) return;
    // Recorded before anything changes, so that one undo takes back the whole row.
    if (auto* history = node().getComponent<cards::UndoHistory>()) history->recordAction();
    Node* stack = piloTapat->child(piloTapat->childCount() - 1);
    for (auto* button : stack->getComponents<engine::ui::Button>()) stack->removeComponent(*button);
    for (int n = 0; n < static_cast<int>(pilonsTauler.size()); ++n)
        if (Node* card = crearCarta(stack, false)) collocarPiloTauler(card, n);
    // Each placement above brought its own pile to the front, which left the last pile on top, so
    // the drawing order is set again.
    drawPilesLeftOnTop();
    // The slot is emptied rather than erased: the other stacks keep their indexes, which
    // restoreExtra relies on, and no pointer to the destroyed stack remains.
    std::replace(pilonsTapat.begin(), pilonsTapat.end(), stack, static_cast<Node*>(nullptr));
    stack->destroy();
    startTask(afegirButtonPiloTapat(), cards::CardsAndMotion::pace(*tree()));
}

engine::Task CanvasGameSpider::afegirButtonPiloTapat() {
    co_await engine::wait(1);
    // The stock is looked at only after the wait, so the button goes to the stack that is last by
    // then.
    if (getNStacks() == 0) co_return;
    Node* stack = piloTapat->child(piloTapat->childCount() - 1);
    stack->addComponent<engine::ui::Button>().addListener([this] { pujarCartes(); });
}

}  // namespace spider
