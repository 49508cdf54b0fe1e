// The move rules of the table: which card may go where, and what a move does afterwards.
#include "engine/Node.h"
#include "engine/SceneTree.h"
#include "engine/ui/Image.h"
#include "games/klondike/CanvasGame.h"
#include "games/klondike/CardMono.h"
#include "games/klondike/Draggable.h"

namespace klondike {

using engine::Node;
using engine::Vec3;

// A pile's last node without a CardMono is no card, so the pile counts as empty and the value
// overload gets null instead of a card.
bool CanvasGame::isPiloPossible(int nPilo, const Node* card) const {
    const Node* target = getLastCartaPilo(nPilo);
    const auto* mono = target->getComponent<CardMono>();
    const Card below = mono ? mono->getCard() : Card();
    return isPiloPossible(getCard(card), mono ? &below : nullptr);
}

// An empty pile takes only the highest rank, nCartesPal. Otherwise the moved card must be exactly
// one lower, as a 6 on a 7. The Spanish deck stops there, while the poker deck also compares the
// suit groups.
bool CanvasGame::isPiloPossible(const Card& cardMoure, const Card* cardPilo) const {
    if (!cardPilo) return cardMoure.numero == nCartesPal;
    if (cardMoure.numero + 1 != cardPilo->numero) return false;
    if (isCartesSpanish) return true;
    return isPiloPockerPossible(*cardPilo, cardMoure);
}

// Suits 1 and 3 form one group, 2 and 4 the other, and the two cards must differ in group: suit 1
// fits on 2 or 4 but not on 3. A suit outside 1 to 4 gives -1 and is refused.
bool CanvasGame::isPiloPockerPossible(const Card& a, const Card& b) {
    auto group = [](int pal) { return pal == 1 || pal == 3 ? 0 : pal == 2 || pal == 4 ? 1 : -1; };
    const int ga = group(a.pal), gb = group(b.pal);
    return ga >= 0 && gb >= 0 && ga != gb;
}

// Pile numbers 7 to 10 are the foundations of suits 1 to 4, so pile 9 takes suit 3 and lies at
// index 2. The number of cards there stands for the top rank: with four cards down, only a 5 fits.
// A card that carries others is refused, since a foundation takes one card at a time.
bool CanvasGame::isPiloFinalPossible(int nPilo, const Node* card) const {
    if (card->childCount() > 0) return false;
    const Card c = getCard(card);
    if (c.pal != nPilo - 6) return false;
    const Node* foundation = pilonsFinal.at(static_cast<std::size_t>(nPilo - 7));
    return c.numero == static_cast<int>(foundation->childCount()) + 1;
}

bool CanvasGame::isPiloFinalPossible(const Card& cardMoure, const Card* cardPilo) {
    if (cardPilo && cardPilo->pal != cardMoure.pal) return false;
    return cardMoure.numero == (cardPilo ? cardPilo->numero + 1 : 1);
}

// The order of the result is a ranking, because moureCartaAutomaticament takes the first entry:
// foundations before table piles, then piles from 6 down to 0. tapDoes in the solver follows the
// same order, so the two must change together.
std::vector<int> CanvasGame::possiblesMoviments(const Node* carta, bool nomesPilonsFinal) const {
    std::vector<int> out;
    for (int n = 7; n <= 10; ++n)
        if (isPiloFinalPossible(n, carta)) out.push_back(n);
    if (!nomesPilonsFinal)
        for (int n = 6; n >= 0; --n)
            if (isPiloPossible(n, carta)) out.push_back(n);
    return out;
}

bool CanvasGame::moureCartaAutomaticament(Node* carta, bool nomesPilonsFinal) {
    const std::vector<int> targets = possiblesMoviments(carta, nomesPilonsFinal);
    if (targets.empty()) return false;
    const int n = targets.front();
    if (auto* image = carta->getComponent<engine::ui::Image>())
        image->setPicture(carta->getComponent<CardMono>()->sprite);
    // The parent is read before the card moves, so that the follow-up work still reaches the place
    // the card came from.
    if (n <= 6)
        collocarPiloTauler(carta, n, carta->parent());
    else
        collocarPiloFinal(carta, n, carta->parent());
    actualitzarNCartesTapades();
    return true;
}

void CanvasGame::collocarPiloTauler(Node* carta, int nPilo, Node* pare) {
    Node* last = getLastCartaPilo(nPilo);
    // On another card the moved one lands one step lower, so the card below stays visible. On an
    // empty pile it lands exactly on the pile.
    Vec3 end = last->position();
    if (isCarta(last)) end.y -= separacioCartesPilo;
    moureCartaEffect(carta, last, end, true, 30);
    incrementarMoviement();
    arreglarTaulerDespresMoure(pare);
}

void CanvasGame::collocarPiloFinal(Node* carta, int nPilo, Node* pare) {
    Node* foundation = pilonsFinal.at(static_cast<std::size_t>(nPilo - 7));
    // Only a foundation's top card may be taken back: a covered one taken away would leave
    // the foundation out of order.
    if (foundation->childCount() > 0)
        removeDraggable(*foundation->child(foundation->childCount() - 1));
    moureCartaEffect(carta, foundation, foundation->position(), true, 30);
    incrementarMoviement();
    incrementarPunts(10);
    arreglarTaulerDespresMoure(pare);
}

// Settles the pile a card has left. The points here come on top of those for the destination: a
// card from the waste to a foundation earns 10 + 5, and one taken back from a foundation to the
// table costs 10.
void CanvasGame::arreglarTaulerDespresMoure(Node* pare) {
    Node* pile = getPiloPare(pare);
    switch (getTipus(pile)) {
        case tipus::destapades: {
            const std::size_t n = piloBarallaDestapat->childCount();
            if (isDestapades3Cartes && n >= 3) {
                // Moves within the waste keep the order of its cards.
                moureCartaEffect(piloBarallaDestapat->child(n - 1), piloBarallaDestapat,
                                 getPosicioDestapades3(2), false, 10);
                moureCartaEffect(piloBarallaDestapat->child(n - 2), piloBarallaDestapat,
                                 getPosicioDestapades3(1), false, 10);
            }
            posarDraggablePiloDestapades();
            incrementarPunts(5);
            break;
        }
        case tipus::final:
            // Gives back the handler that collocarPiloFinal removed when this card was covered.
            // The check keeps a card from getting a second one.
            if (!senseDraggables && pile->childCount() > 0) {
                Node* top = pile->child(pile->childCount() - 1);
                if (!top->getComponent<Draggable>()) top->addComponent<Draggable>();
            }
            incrementarPunts(-10);
            break;
        case tipus::tauler:
            // Points are due only when a face-down card was really turned.
            if (girarUltimaCartaPilo(getNPilo(pile))) incrementarPunts(5);
            break;
        default:
            break;
    }
}

engine::Task CanvasGame::disableDraggableTemporal() {
    for (Draggable* d : allDraggables()) d->setEnabled(false);
    co_await engine::wait(0.5);
    // The handlers are gathered again after the wait, as cards may have gained or lost theirs
    // meanwhile.
    for (Draggable* d : allDraggables()) d->setEnabled(true);
}

}  // namespace klondike
