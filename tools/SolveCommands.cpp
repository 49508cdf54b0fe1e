/*
 * Runs the solver and deal commands on whichever of three card games has its component on the
 * table node. A deal puts the wanted number in the preferences and loads the active screen again.
 * A solve reads the table, asks that game's solver for an answer, and prints the verdict followed
 * by the script lines made from it. The games take the same steps, each with its own types.
 */
#include "tools/SolveCommands.h"

#include <ostream>

#include "engine/Node.h"
#include "engine/SceneTree.h"
#include "games/cards/DealNumber.h"
#include "games/freecell/CanvasGameFreeCell.h"
#include "games/freecell/FreeCellOnScreen.h"
#include "games/klondike/CanvasGame.h"
#include "games/klondike/KlondikeOnScreen.h"
#include "games/spider/CanvasGameSpider.h"
#include "games/spider/SpiderOnScreen.h"
#include "tools/AppContext.h"

namespace tools {

namespace {
// The move count appears only for a win: 90 moves found after 1200 states print as "# solve: won
// in 90 moves (1200 positions)". The leading # keeps the verdict apart from the script lines below
// it.
template <class Result>
void printAnswer(std::ostream& out, const Result& r, const std::vector<std::string>& lines) {
    out << "# solve: " << cards::verdictText(r.verdict);
    if (r.verdict == cards::Verdict::Won) out << " in " << r.line.size() << " moves";
    out << " (" << r.states << " positions)\n";
    for (const std::string& l : lines) out << l << "\n";
}

engine::Node* table(AppContext& app) {
    return app.tree().findByName("CanvasGame");
}
}  // namespace

bool runSolveCommand(AppContext& app, const std::vector<std::string>& words, std::ostream& out,
                     std::string& error) {
    const std::string& cmd = words[0];
    // The comma operator sets `error` first and then makes false the returned value.
    if (cmd == "solve" && words.size() != 1) return error = "expected \"solve\"", false;
    if (cmd == "deal" && words.size() != 2) return error = "expected \"deal N\"", false;
    engine::Node* node = table(app);
    auto* freeCell = node ? node->getComponent<freecell::CanvasGameFreeCell>() : nullptr;
    auto* klondike = node ? node->getComponent<klondike::CanvasGame>() : nullptr;
    auto* spider = node ? node->getComponent<spider::CanvasGameSpider>() : nullptr;
    if (!freeCell && !klondike && !spider)
        return error = cmd + ": no card table on the screen", false;
    if (cmd == "deal") {
        const auto number = cards::parseDealNumber(words[1]);
        if (!number)
            return error = "deal wants a number from 1 to " +
                           std::to_string(cards::kMaxDealNumber) + ", not \"" + words[1] + "\"",
                   false;
        // The request is stored under the found game's own key before the screen loads again; in
        // the reverse order the new table could start without it.
        cards::requestDeal(app.prefs(),
                           freeCell   ? freecell::CanvasGameFreeCell::kDealKey
                           : klondike ? klondike::CanvasGame::kDealKey
                                      : spider::CanvasGameSpider::kDealKey,
                           *number);
        app.tree().loadScreen(app.tree().activeScreen());
        return true;
    }
    if (freeCell) {
        if (!freeCell->isTimeGo) return error = "solve: the table is not in play", false;
        // `start` is the position the solver's line begins from, so it is read before solving and
        // handed to scriptLines together with the moves.
        const auto start = freecell::readTable(*freeCell);
        const auto r = freecell::solveOnScreen(*freeCell);
        printAnswer(out, r, freecell::scriptLines(*freeCell, start, r.line));
        return true;
    }
    if (spider) {
        if (!spider->isTimeGo) return error = "solve: the table is not in play", false;
        const auto start = spider::readTable(*spider);
        const auto r = spider::solveOnScreen(*spider);
        printAnswer(out, r, spider::scriptLines(*spider, start, r.line));
        return true;
    }
    // With the other two games ruled out, the check above guarantees that `klondike` is not null.
    // This game also refuses to solve once isAutocompletarFet is set.
    if (!klondike->isTimeGo || klondike->isAutocompletarFet)
        return error = "solve: the table is not in play", false;
    const auto start = klondike::readTable(*klondike);
    const auto r = klondike::solveOnScreen(*klondike);
    printAnswer(out, r, klondike::scriptLines(*klondike, start, r.line));
    return true;
}

}  // namespace tools
