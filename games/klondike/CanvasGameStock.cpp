// The stock and the waste: turning one or three cards, the three-card fan, the recycle.
#include "engine/Node.h"
#include "engine/SceneTree.h"
#include "engine/ui/Button.h"
#include "games/cards/CardsAndMotion.h"
#include "games/cards/UndoHistory.h"
#include "games/klondike/CanvasGame.h"
#include "games/klondike/CardMono.h"
#include "games/klondike/Draggable.h"

namespace klondike {

using engine::Node;

// The undo step is recorded before the task starts to change the table.
void CanvasGame::onClickPiloBarallaTapat() {
    if (auto* history = node().getComponent<cards::UndoHistory>()) history->recordAction();
    startTask(destaparCarta(), cards::CardsAndMotion::pace(*tree()));
}

// Lists cards from the top of the stock down, its last child first. A short stock gives fewer than
// nCartes, an empty one none.
std::vector<Node*> CanvasGame::getCartaPiloBarallaTapat(int nCartes) const {
    std::vector<Node*> out;
    for (std::size_t i = piloBarallaTapat->childCount();
         i > 0 && static_cast<int>(out.size()) < nCartes; --i)
        out.push_back(piloBarallaTapat->child(i - 1));
    return out;
}

bool CanvasGame::hiHaCartesPiloTapades() const {
    return piloBarallaDestapat->childCount() > 0 || piloBarallaTapat->childCount() > 0;
}

void CanvasGame::tornarCartaPiloTapat(Node* card) {
    girarCartaEffect(card, spriteBack, false);
    moureCartaEffect(card, piloBarallaTapat, {0, 0, 0}, false, 30);
    actualitzarNCartesTapades();
    removeDraggable(*card);
}

// One tap of the stock, played over several waits. The button stays locked throughout so that a
// second tap cannot start another turn in between; afterRestore unlocks it when an undo stops the
// task halfway.
engine::Task CanvasGame::destaparCarta() {
    const int N = isDestapades3Cartes ? 3 : 1;
    if (buttonPiloBarallTapat) buttonPiloBarallTapat->setInteractable(false);
    treureDraggablePiloDestapades();

    // 2. Recycle: the waste goes back, top first, so the first card turned is on top again.
    if (piloBarallaTapat->childCount() == 0 && piloBarallaDestapat->childCount() > 0) {
        // The loop ends only because tornarCartaPiloTapat takes the card out of the waste at once,
        // not when its glide ends.
        while (piloBarallaDestapat->childCount() > 0) {
            tornarCartaPiloTapat(piloBarallaDestapat->child(piloBarallaDestapat->childCount() - 1));
            co_await engine::wait(0.01);
        }
        // The turn goes on after the recycle, so the same tap also turns the first cards of the
        // refilled stock.
        incrementarPunts(isDestapades3Cartes ? -20 : -100);
        co_await engine::wait(0.5);
    }

    // 3.
    std::vector<Node*> cartesADestapar = getCartaPiloBarallaTapat(N);
    const std::size_t inWaste = piloBarallaDestapat->childCount();

    // 4. Close the fan of the cards already in the waste.
    if (isDestapades3Cartes && inWaste >= 2) {
        Node* top = piloBarallaDestapat->child(inWaste - 1);
        Node* below = piloBarallaDestapat->child(inWaste - 2);
        moureCartaEffect(below, piloBarallaDestapat, piloBarallaDestapat->position(), false, 10);
        moureCartaEffect(top, piloBarallaDestapat,
                         cartesADestapar.size() == 1 ? getPosicioDestapades3(1)
                                                     : piloBarallaDestapat->position(),
                         false, 10);
    }

    // 5, 6. The cards turn over in place on the stock.
    for (Node* card : cartesADestapar)
        girarCartaEffect(card, card->getComponent<CardMono>()->sprite, false);
    co_await engine::wait(0.4);

    // 7.
    if (isDestapades3Cartes) {
        // The first slot for the new cards. Two new cards on an old waste take slots 1 and 2. A
        // single one takes slot 1 if one card lay there, else slot 2. Three new cards, or an empty
        // waste, start at 0.
        int desplacament = 0;
        const std::size_t waste = piloBarallaDestapat->childCount();
        if (waste >= 1) {
            if (cartesADestapar.size() == 2) desplacament = 1;
            if (cartesADestapar.size() == 1) desplacament = waste == 1 ? 1 : 2;
        }
        // The card that was on top of the stock goes first, so the last one turned ends on top of
        // the waste.
        for (std::size_t i = 0; i < cartesADestapar.size(); ++i) {
            moureCartaEffect(cartesADestapar[i], piloBarallaDestapat,
                             getPosicioDestapades3(desplacament + static_cast<int>(i)), false, 10);
            actualitzarNCartesTapades();
            co_await engine::wait(0.1);
        }
    } else if (!cartesADestapar.empty()) {
        moureCartaEffect(cartesADestapar.front(), piloBarallaDestapat, getPosicioDestapades3(0),
                         false, 10);
        actualitzarNCartesTapades();
    }

    // 8.
    posarDraggablePiloDestapades();
    // The whole tap counts as one move, with or without a recycle.
    incrementarMoviement();
    if (buttonPiloBarallTapat) buttonPiloBarallTapat->setInteractable(true);
}

}  // namespace klondike
