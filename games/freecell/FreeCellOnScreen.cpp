/*
 * Carries positions and moves between the table's nodes and the solver. readTable turns the piles
 * into a SolverTable, solveOnScreen solves that, and scriptLines writes a line of moves as text
 * commands while replaying it on its own copy of the position. The game is only read here.
 */
#include "games/freecell/FreeCellOnScreen.h"

#include <cstdio>

#include "engine/Node.h"
#include "games/cards/CardNodes.h"
#include "games/freecell/CanvasGameFreeCell.h"

namespace freecell {

namespace {
SolverCard cardOf(const engine::Node* n) {
    const CardFreeCell c = CanvasGameFreeCell::getCard(n);
    return static_cast<SolverCard>(c.numero + 16 * c.pal);
}

std::vector<const engine::Node*> cardsIn(const engine::Node* pile) {
    std::vector<const engine::Node*> out;
    // A cascade nests its cards, each the first child of the one below it, so the walk follows
    // child(0) until a node is no card, which must include null. Other piles hold their cards side
    // by side.
    if (CanvasGameFreeCell::isPiloTauler(pile)) {
        for (const engine::Node* n = pile->childCount() ? pile->child(0) : nullptr;
             CanvasGameFreeCell::isCarta(n); n = n->childCount() ? n->child(0) : nullptr)
            out.push_back(n);
        return out;
    }
    for (const engine::Node* n : pile->children())
        if (CanvasGameFreeCell::isCarta(n)) out.push_back(n);
    return out;
}

std::string waitFor(int risen) {
    char buf[32];
    // The %g form drops trailing zeros: no risen card gives "wait 1", three give "wait 2.5".
    std::snprintf(buf, sizeof buf, "wait %g", 1 + 0.5 * risen);
    return buf;
}
}  // namespace

SolverTable readTable(const CanvasGameFreeCell& game) {
    SolverTable out;
    for (std::size_t i = 0; i < 8 && i < game.pilonsTauler.size(); ++i)
        for (const engine::Node* n : cardsIn(game.pilonsTauler[i]))
            out.cascades[i].push_back(cardOf(n));
    for (std::size_t j = 0; j < 4 && j < game.pilonsFreecell.size(); ++j)
        if (const auto c = cardsIn(game.pilonsFreecell[j]); !c.empty()) out.cells[j] = cardOf(c[0]);
    // Only the count is kept, so foundation k must hold suit k + 1 from rank 1 upwards without
    // gaps for the solver's position to be true.
    for (std::size_t k = 0; k < 4 && k < game.pilonsFinal.size(); ++k)
        out.foundations[k] = static_cast<int>(cardsIn(game.pilonsFinal[k]).size());
    return out;
}

engine::Node* targetNode(const CanvasGameFreeCell& game, const SolverMove& m) {
    const auto i = static_cast<std::size_t>(m.index);
    switch (m.to) {
        case SolverMove::Place::Cascade:
            return cards::chainTop(game.pilonsTauler.at(i));
        case SolverMove::Place::Cell:
            return game.pilonsFreecell.at(i);
        case SolverMove::Place::Foundation:
            break;
    }
    return game.pilonsFinal.at(i);
}

std::vector<std::string> scriptLines(const CanvasGameFreeCell& game, const SolverTable& start,
                                     const std::vector<SolverMove>& line) {
    std::vector<std::string> out;
    // The copy advances with the line because the target card and the tap's choice depend on the
    // moves before. The start must be the position the line was found from, or applyMove can throw
    // on a card that is not there.
    SolverTable table = start;
    for (const SolverMove& m : line) {
        std::string onto;
        const auto i = static_cast<std::size_t>(m.index);
        if (m.to == SolverMove::Place::Cascade && !table.cascades[i].empty()) {
            const SolverCard top = table.cascades[i].back();
            // Card 55 splits into 55 & 15 = 7 and 55 >> 4 = 3, which gives the text "7#3".
            onto = cards::cardName(std::to_string(top & 15) + "#" + std::to_string(top >> 4));
        } else {
            onto = m.to == SolverMove::Place::Cascade ? game.pilonsTauler.at(i)->name()
                   : m.to == SolverMove::Place::Cell  ? game.pilonsFreecell.at(i)->name()
                                                      : game.pilonsFinal.at(i)->name();
        }
        // This has to be asked before applyMove changes the table.
        out.push_back(tapDoes(table, m) ? "tap " + cards::cardName(m.card)
                                        : "drag " + cards::cardName(m.card) + " " + onto);
        out.push_back(waitFor(m.automatic));
        applyMove(table, m);
    }
    if (!line.empty()) out.push_back("wait 3");
    return out;
}

cards::SolveResult<SolverMove> solveOnScreen(const CanvasGameFreeCell& game) {
    return solveTable(readTable(game), {CanvasGameFreeCell::kSolveBudget});
}

}  // namespace freecell
