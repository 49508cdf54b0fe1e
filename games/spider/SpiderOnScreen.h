#pragma once

// The thin link between the Spider table on screen and its solver: the position the nodes show
// (the stock's cards as the table will deal them), and a line of moves as script lines.
#include <string>
#include <vector>

#include "games/spider/SpiderSolver.h"

namespace engine {
class Node;
}

namespace spider {

class CanvasGameSpider;

STable readTable(const CanvasGameSpider& game);
// The node a move takes (the run's first card, or the stack of the stock dealt next) and the
// node it lands on (a pile's top card, else the pile; the stack itself for a deal).
engine::Node* sourceNode(const CanvasGameSpider& game, const SMove& m);
engine::Node* targetNode(const CanvasGameSpider& game, const SMove& m);
// Each move as a drag of its run, each deal as a tap of the stack, each with its wait.
std::vector<std::string> scriptLines(const CanvasGameSpider& game, const STable& start,
                                     const std::vector<SMove>& line);
cards::SolveResult<SMove> solveOnScreen(const CanvasGameSpider& game);

}  // namespace spider
