/*
 * Translates between the card nodes on screen and the solver's table. readTable turns the nodes
 * into a KTable, sourceNode and targetNode lead from a move back to nodes, and scriptLines writes
 * a whole line of moves as taps and drags. The solver knows a card only as a byte, so cardOf and
 * nameOf convert at the border.
 */
#include "games/klondike/KlondikeOnScreen.h"

#include "engine/Node.h"
#include "engine/SceneTree.h"
#include "games/cards/CardNodes.h"
#include "games/klondike/CanvasGame.h"

namespace klondike {

namespace {
KCard cardOf(const engine::Node* n) {
    const Card c = CanvasGame::getCard(n);
    return static_cast<KCard>(c.numero + 16 * c.pal);
}
// Undoes the packing of cardOf: 55 gives rank 55 & 15 = 7 and suit 55 >> 4 = 3.
std::string nameOf(KCard c) {
    return cards::cardName(Card(c & 15, c >> 4).ToString());
}
// In a table pile each card is the child of the one below it, so the chain is followed through the
// first children; elsewhere the cards are siblings. Both ways list bottom to top, the order KTable
// needs. isCarta also ends the chain, so it must accept null.
std::vector<const engine::Node*> cardsIn(const engine::Node* pile, bool chain) {
    std::vector<const engine::Node*> out;
    if (chain) {
        for (const engine::Node* n = pile->childCount() ? pile->child(0) : nullptr;
             CanvasGame::isCarta(n); n = n->childCount() ? n->child(0) : nullptr)
            out.push_back(n);
        return out;
    }
    for (const engine::Node* n : pile->children())
        if (CanvasGame::isCarta(n)) out.push_back(n);
    return out;
}
}  // namespace

KTable readTable(const CanvasGame& game) {
    KTable t;
    t.spanish = game.isCartesSpanish;
    t.ranks = game.isCartesSpanish ? 12 : 13;
    t.draw = game.isDestapades3Cartes ? 3 : 1;
    for (std::size_t i = 0; i < 7 && i < game.pilonsTauler.size(); ++i) {
        for (const engine::Node* n : cardsIn(game.pilonsTauler[i], true)) {
            // The solver takes the first down[i] cards as the face-down ones, which holds because
            // face-down cards lie below the face-up ones.
            if (CanvasGame::isCartaGirada(n)) ++t.down[i];
            t.piles[i].push_back(cardOf(n));
        }
    }
    for (const engine::Node* n : cardsIn(game.piloBarallaTapat, false))
        t.stock.push_back(cardOf(n));
    for (const engine::Node* n : cardsIn(game.piloBarallaDestapat, false))
        t.waste.push_back(cardOf(n));
    // A count is enough, as a foundation runs from the ace up without gaps.
    for (std::size_t k = 0; k < 4 && k < game.pilonsFinal.size(); ++k)
        t.foundations[k] = static_cast<int>(cardsIn(game.pilonsFinal[k], false).size());
    return t;
}

engine::Node* sourceNode(const CanvasGame& game, const KMove& m) {
    if (m.from == KMove::From::Stock) return game.piloBarallaTapat;
    return game.tree() ? game.tree()->findByName(nameOf(m.card)) : nullptr;
}

engine::Node* targetNode(const CanvasGame& game, const KMove& m) {
    const auto i = static_cast<std::size_t>(m.index);
    if (m.to == KMove::To::Foundation) return game.pilonsFinal.at(i);
    return cards::chainTop(game.pilonsTauler.at(i));
}

std::vector<std::string> scriptLines(const CanvasGame& game, const KTable& start,
                                     const std::vector<KMove>& line) {
    std::vector<std::string> out;
    // A copy of the position follows the moves, since the right script line depends on where the
    // cards lie by then.
    KTable t = start;
    for (const KMove& m : line) {
        if (m.from == KMove::From::Stock) {
            out.push_back("tap ButtonPiloBaralla");
            // With an empty stock the tap first carries the waste back, which takes longer.
            out.push_back(t.stock.empty() ? "wait 2" : "wait 1");
        } else if (tapDoes(t, m)) {
            out.push_back("tap " + nameOf(m.card));
            out.push_back("wait 0.6");
        } else {
            // The index counts foundations or table piles, depending on m.to. A drag aims at the
            // pile's top card, or at the pile itself when it is empty.
            const auto i = static_cast<std::size_t>(m.index);
            std::string onto;
            if (m.to == KMove::To::Foundation)
                onto = game.pilonsFinal.at(i)->name();
            else if (t.piles[i].empty())
                onto = game.pilonsTauler.at(i)->name();
            else
                onto = nameOf(t.piles[i].back());
            out.push_back("drag " + nameOf(m.card) + " " + onto);
            out.push_back("wait 0.6");
        }
        // Played only now, because the choices above need the position before the move.
        applyMove(t, m);
    }
    if (finishesByItself(t)) {
        // The cards rise one every fifth of a second; the closing animation and the finish
        // screen take up to a quarter of a minute after the last.
        int home = 0;
        for (int f : t.foundations) home += f;
        // With every card home already, the table finishes without the button.
        if (home < t.ranks * 4) out.push_back("tap ButtonAutocompletar");
        // With 32 of 52 cards home this waits 16 + 20 / 5 = 20 seconds.
        out.push_back("wait " + std::to_string(16 + (t.ranks * 4 - home) / 5));
    }
    return out;
}

cards::SolveResult<KMove> solveOnScreen(const CanvasGame& game) {
    return solveTable(readTable(game), {CanvasGame::kSolveBudget});
}

}  // namespace klondike
