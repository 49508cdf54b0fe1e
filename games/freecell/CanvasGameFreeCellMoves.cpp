// The move rules of the table, the three placements, the taps and the automatic moves to the
// foundations.
#include <string>

#include "engine/Node.h"
#include "engine/SceneTree.h"
#include "engine/ui/Image.h"
#include "games/cards/CardNodes.h"
#include "games/cards/CardsAndMotion.h"
#include "games/cards/UndoHistory.h"
#include "games/freecell/CanvasGameFreeCell.h"
#include "i18n/Idioma.h"

namespace freecell {

using engine::Node;
using engine::Vec3;

namespace {
bool hasCardOn(const Node* card) {
    return cards::cardOn(card) != nullptr;
}

// The search resumes behind the inserted text, so a replacement that contains `what` is not
// replaced again. `what` must not be empty.
void replaceAll(std::string& s, const std::string& what, const std::string& with) {
    for (auto at = s.find(what); at != std::string::npos; at = s.find(what, at + with.size()))
        s.replace(at, what.size(), with);
}

void untint(Node& card) {
    if (auto* image = card.getComponent<engine::ui::Image>())
        image->setTint(engine::Color::white());
}
}  // namespace

// An empty cascade takes a card of whatever rank. Otherwise the top must be one higher in the
// other colour: a 7 of suit 2 goes onto an 8 of suit 1 or 4. The length of the run is checked
// separately, by getMaxCartesMoureNOPossible.
bool CanvasGameFreeCell::isPiloTaulerPossible(int nPilo, const Node* card) const {
    const Node* top = getLastCartaPilo(nPilo);
    if (!isCarta(top)) return true;
    const CardFreeCell on = getCard(top), moved = getCard(card);
    return on.numero == moved.numero + 1 && on.getColor() != moved.getColor();
}

// One card in the hand plus one for each empty cascade and free cell: two empty cells and one
// empty cascade give 4.
int CanvasGameFreeCell::maxCartesMoure() const {
    int n = 1;
    for (const Node* pile : pilonsTauler) n += cardCount(pile) == 0;
    for (const Node* cell : pilonsFreecell) n += cardCount(cell) == 0;
    return n;
}

int CanvasGameFreeCell::getMaxCartesMoureNOPossible(int nPilo, const Node* card) const {
    int limit = maxCartesMoure();
    // An empty target was counted as a free place but is where the run lands, so it is taken off
    // again. With two empty cells and the target as the sole empty cascade the limit is 4 - 1 = 3:
    // a run of 3 gives -1, a run of 4 gives 3. The limit never falls below 1, so it cannot be
    // mistaken for -1.
    if (cardCount(pilonsTauler.at(static_cast<std::size_t>(nPilo))) == 0) limit -= 1;
    return cards::runLength(card) <= limit ? -1 : limit;
}

bool CanvasGameFreeCell::isPiloFreecellPossible(int piloFreecell, const Node* cartaMoure) const {
    return !hasCardOn(cartaMoure) &&
           cardCount(pilonsFreecell.at(static_cast<std::size_t>(piloFreecell))) == 0;
}

// Foundations hold their cards as direct children from the ace up, so the count is also the top
// rank: an empty one takes the ace, one with 4 cards the 5 of its suit.
bool CanvasGameFreeCell::isPiloFinalPossible(int pal, const Node* cartaMoure) const {
    if (hasCardOn(cartaMoure) || pal < 1 || pal > static_cast<int>(pilonsFinal.size()))
        return false;
    const CardFreeCell card = getCard(cartaMoure);
    return card.pal == pal &&
           card.numero == cardCount(pilonsFinal[static_cast<std::size_t>(pal - 1)]) + 1;
}

void CanvasGameFreeCell::collocarPiloTauler(Node* carta, int nPilo) {
    Node* dest = getLastCartaPilo(nPilo);
    // Asked before the move, while the card still hangs under its old pile. The -19 and the move's
    // own -1 take back the 20 that the foundation had brought (21 - 1).
    if (isPiloFinal(getPiloPare(carta))) incrementarPunts(-19);
    pilonsTauler.at(static_cast<std::size_t>(nPilo))->setAsLastSibling();
    untint(*carta);
    Vec3 end = dest->position();
    // On a card the moved one lies a step lower; on an empty cascade it lies where the pile itself
    // does.
    if (isCarta(dest)) end.y -= separacioCartesPilo;
    moureCartaEffect(carta, dest, end);
    incrementarMoviement();
    startTask(nextMovimentAutomatic(carta), cards::CardsAndMotion::pace(*tree()));
}

void CanvasGameFreeCell::collocarPiloFreecell(Node* carta, int nPilo) {
    if (isPiloFinal(getPiloPare(carta))) incrementarPunts(-19);
    Node* cell = pilonsFreecell.at(static_cast<std::size_t>(nPilo));
    cell->setAsLastSibling();
    untint(*carta);
    moureCartaEffect(carta, cell, cell->position());
    incrementarMoviement();
    startTask(nextMovimentAutomatic(carta), cards::CardsAndMotion::pace(*tree()));
}

void CanvasGameFreeCell::collocarPiloFinal(Node* carta, int nPilo) {
    Node* foundation = pilonsFinal.at(static_cast<std::size_t>(nPilo));
    foundation->setAsLastSibling();
    untint(*carta);
    moureCartaEffect(carta, foundation, foundation->position());
    // The points before the move's cost, so that a score of 0 gains the full 20 too: each
    // change is clamped at 0 as it is shown.
    incrementarPunts(21);
    incrementarMoviement();
    // The win is tested before the milestones and the automatic move, so neither follows the last
    // card.
    if (isObjectiuAssolit(nCartesPal)) {
        startTask(finishPartida());
        return;
    }
    checkMilestones();
    startTask(nextMovimentAutomatic(carta), cards::CardsAndMotion::pace(*tree()));
}

std::string CanvasGameFreeCell::maxCardsMoveText(const engine::Prefs& prefs, int limit) {
    const char* tag = limit == 1   ? "maxCardsMove1Card"
                      : limit == 2 ? "maxCardsMove1Cell"
                                   : "maxCardsMove";
    std::string text = i18n::Idioma::getText(prefs, tag);
    replaceAll(text, "#", std::to_string(limit));
    // The limit counts the card in the hand as well, so a limit of 4 stands for 3 free places.
    replaceAll(text, "&", std::to_string(limit - 1));
    return text;
}

void CanvasGameFreeCell::showMaxCardsMove(int limit) {
    showToast(maxCardsMoveText(tree()->services().prefs(), limit), 5);
}

// Tries the foundation, then the cascades, then the free cells, and makes the first move the rules
// allow. With exigirPilonsFinal it stops after the foundation and returns true whether or not the
// card moved.
bool CanvasGameFreeCell::moureCartaAutomaticament(Node* carta, bool exigirPilonsFinal) {
    const CardFreeCell card = getCard(carta);
    if (isPiloFinalPossible(card.pal, carta)) {
        collocarPiloFinal(carta, card.pal - 1);
        return true;
    }
    if (exigirPilonsFinal) return true;

    Node* src = getPiloPare(carta);
    const int b = getNPilo(src);
    const int N = static_cast<int>(pilonsTauler.size());
    // A cascade is left out as a target for its own card by ending at i = 1. With 8 cascades and a
    // card on number 2, i = 7 gives (2 + 7) % 8 = 1, then come 0, 7 and so on down to 3.
    const int s = isPiloTauler(src) ? 1 : 0;
    // From the pile below the card's own number downward, wrapping; non-empty piles first.
    for (const bool wantEmpty : {false, true}) {
        for (int i = N - 1; i >= s; --i) {
            const int n = (b + i) % N;
            if ((cardCount(pilonsTauler[static_cast<std::size_t>(n)]) == 0) != wantEmpty) continue;
            if (getMaxCartesMoureNOPossible(n, carta) == -1 && isPiloTaulerPossible(n, carta)) {
                collocarPiloTauler(carta, n);
                return true;
            }
        }
    }
    const int M = static_cast<int>(pilonsFreecell.size());
    // A card already in a free cell starts at its own cell, which is refused as occupied, and so
    // goes on to the next empty one.
    const int c = isPiloFreecell(src) ? b : 0;
    for (int j = 0; j < M; ++j) {
        const int f = (c + j) % M;
        if (isPiloFreecellPossible(f, carta)) {
            collocarPiloFreecell(carta, f);
            return true;
        }
    }
    return false;
}

void CanvasGameFreeCell::keepRisen() {
    // The kept game holds the cards that rose by themselves after the player's action.
    if (auto* history = node().getComponent<cards::UndoHistory>()) history->markChanged();
}

// Raises at most one card after half a second. Its placement on the foundation starts this task
// again, so cards rise one by one until none qualifies.
engine::Task CanvasGameFreeCell::nextMovimentAutomatic(Node* lastCardMoved) {
    co_await engine::wait(0.5);
    // The lowest foundation sets the pace: with 3, 2, 4 and 2 cards low is 2, so a 3 rises while a
    // 5 stays, though its foundation may be ready for it.
    int low = nCartesPal;
    for (const Node* foundation : pilonsFinal) low = std::min(low, cardCount(foundation));
    auto rises = [&](Node* card) {
        // The card just moved is passed over; otherwise one taken down from a foundation could go
        // straight back up.
        return card != lastCardMoved && isCarta(card) && getCard(card).numero == low + 1;
    };
    for (std::size_t i = 0; i < pilonsTauler.size(); ++i) {
        Node* top = getLastCartaPilo(static_cast<int>(i));
        if (rises(top)) {
            moureCartaAutomaticament(top, true);
            keepRisen();
            co_return;
        }
    }
    for (Node* cell : pilonsFreecell) {
        Node* card = cell->child(0);
        if (card && rises(card)) {
            moureCartaAutomaticament(card, true);
            keepRisen();
            co_return;
        }
    }
}

}  // namespace freecell
