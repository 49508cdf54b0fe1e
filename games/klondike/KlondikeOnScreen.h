#pragma once

// The thin link between the Klondike table on screen and its solver: the position the nodes
// show, and a line of moves as the script lines (taps and drags of card paths) that play it.
#include <string>
#include <vector>

#include "games/klondike/KlondikeSolver.h"

namespace engine {
class Node;
}

namespace klondike {

class CanvasGame;

KTable readTable(const CanvasGame& game);
// The card node a move takes, and the node it lands on (a pile's top card, else the pile).
engine::Node* sourceNode(const CanvasGame& game, const KMove& m);
engine::Node* targetNode(const CanvasGame& game, const KMove& m);
// Each move as a tap when the table sends the card there by itself, else a drag; a tap of the
// stock's button; then the tap of the finishing button.
std::vector<std::string> scriptLines(const CanvasGame& game, const KTable& start,
                                     const std::vector<KMove>& line);
cards::SolveResult<KMove> solveOnScreen(const CanvasGame& game);

}  // namespace klondike
