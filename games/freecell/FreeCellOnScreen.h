#pragma once

// The thin link between the FreeCell table on screen and its solver: the position the nodes
// show, and a line of moves as the script lines (taps and drags of card paths) that play it.
#include <string>
#include <vector>

#include "games/freecell/FreeCellSolver.h"

namespace engine {
class Node;
}

namespace freecell {

class CanvasGameFreeCell;

SolverTable readTable(const CanvasGameFreeCell& game);
// The node a move lands on: the top card of a cascade, else the pile.
engine::Node* targetNode(const CanvasGameFreeCell& game, const SolverMove& m);
// Each move as a tap on its card when the table sends it there by itself, else a drag, each
// followed by a wait for the cards that rise after it.
std::vector<std::string> scriptLines(const CanvasGameFreeCell& game, const SolverTable& start,
                                     const std::vector<SolverMove>& line);
// The position on screen solved with the budget of a hint or of `solve`.
cards::SolveResult<SolverMove> solveOnScreen(const CanvasGameFreeCell& game);

}  // namespace freecell
