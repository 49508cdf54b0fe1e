/*
 * Looks for a win by playing the live table and recording what it does. Each turn reads the piles,
 * picks one action, carries it out and steps the table by the same time that it writes as a wait,
 * so a replay meets the table in the same state. The choice never looks ahead and no move is taken
 * back, so a failed search leaves the table where it got stuck.
 */
#include "tests/games/klondike/GreedyPlay.h"

#include <sstream>

#include "engine/Node.h"
#include "engine/SceneTree.h"
#include "games/klondike/CanvasGame.h"

namespace klondike::test {

using engine::Node;

namespace {
std::string waitLine(double seconds) {
    std::ostringstream s;
    s << "wait " << seconds;
    return s.str();
}

bool toPile(const CanvasGame& g, const Node* card) {
    for (int target : g.possiblesMoviments(card, false))
        if (target <= 6) return true;
    return false;
}
}  // namespace

std::optional<std::vector<std::string>> playUntilFinish(KlondikeTable& table, int maxTurns) {
    CanvasGame& g = table.game();
    std::vector<std::string> lines;
    // The path is taken after the wait, when the card hangs from its new parent.
    auto tapCard = [&](Node* card) {
        lines.push_back("tap " + card->name());
        table.tapCard(*card);
        lines.push_back(waitLine(kAfterCardTap));
        table.stepSeconds(kAfterCardTap);
        // The replay checks itself: the card went where it went here.
        lines.push_back("expect " + card->name() + " path " + engine::SceneTree::pathOf(*card));
    };
    int idleStockTaps = 0;
    for (int turn = 0; turn < maxTurns; ++turn) {
        if (g.isAutocompletarFet) {
            lines.push_back("tap ButtonAutocompletar");
            table.tapAt({g.buttonAutocompletar->position().x, g.buttonAutocompletar->position().y});
            return lines;
        }
        std::vector<Node*> tops;
        // An empty pile yields a node that is not a card, which the test leaves out.
        for (int p = 0; p < 7; ++p)
            if (Node* top = g.getLastCartaPilo(p); CanvasGame::isCarta(top)) tops.push_back(top);
        Node* waste = table.pileCards(11).empty() ? nullptr : table.pileCards(11).back();
        if (waste) tops.push_back(waste);

        Node* chosen = nullptr;
        for (Node* c : tops)
            if (!chosen && !g.possiblesMoviments(c, true).empty()) chosen = c;
        for (int p = 0; !chosen && p < 7; ++p) {
            const auto cards = table.pileCards(p);
            for (std::size_t i = 0; i < cards.size(); ++i) {
                // Skips to the first face-up card, the head of the run. With two face-down cards
                // below, i is 2 and the run may move; with i at 0 the move would just empty the
                // pile.
                if (table.faceDown(*cards[i])) continue;
                // Only a run that leaves something behind is worth moving.
                if (i > 0 && toPile(g, cards[i])) chosen = cards[i];
                break;
            }
        }
        if (!chosen && waste && toPile(g, waste)) chosen = waste;
        if (chosen) {
            idleStockTaps = 0;
            tapCard(chosen);
            continue;
        }
        const std::size_t stock = table.pileCards(12).size();
        const std::size_t inWaste = table.pileCards(11).size();
        // With 10 cards in the stock and 5 in the waste the search gives up after 17 stock taps in
        // a row without a card move. That leaves room for a full pass one card at a time and the
        // recycle.
        if (stock + inWaste == 0 || idleStockTaps > static_cast<int>(stock + inWaste) + 1)
            return std::nullopt;
        ++idleStockTaps;
        lines.push_back("tap ButtonPiloBaralla");
        table.tapStock();
        // The stock was counted before the tap, so 0 means that this tap turned the waste over,
        // which takes longer.
        const double pause = stock == 0 ? kAfterRecycle : kAfterStockTap;
        lines.push_back(waitLine(pause));
        table.stepSeconds(pause);
    }
    return std::nullopt;
}

}  // namespace klondike::test
