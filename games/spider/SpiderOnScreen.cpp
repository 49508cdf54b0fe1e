/*
 * Translates between the node tree and the solver's positions and moves. readTable walks each
 * pile's chain, where a card is the first child of the card it lies on, and the solver works on
 * that copy. Its moves come back either as nodes, for the hint, or as script lines, for which a
 * copy of the table is played forward so that each path fits the moment its line runs.
 */
#include "games/spider/SpiderOnScreen.h"

#include <algorithm>

#include "engine/Node.h"
#include "engine/SceneTree.h"
#include "games/cards/CardNodes.h"
#include "games/spider/CanvasGameSpider.h"

namespace spider {

namespace {
SCard cardOf(const CardSpider& c) {
    return static_cast<SCard>(c.numero + 16 * c.pal);
}
std::string nameOf(SCard c) {
    // Undoes the packing of cardOf: 60 gives rank 60 & 15 = 12 and suit 60 >> 4 = 3.
    return cards::cardName(CardSpider(c & 15, c >> 4).ToString());
}
// Cards of one name can lie twice on the table: the one in the pile, at or over its face-down
// cards, is the one the move takes.
engine::Node* cardInPile(engine::Node* pile, SCard card) {
    // The walk goes on after a match, so the match nearest the top wins; a lower one may lie
    // outside the run that can be lifted.
    engine::Node* found = nullptr;
    for (engine::Node* n = pile->childCount() ? pile->child(0) : nullptr;
         CanvasGameSpider::isCarta(n); n = n->childCount() ? n->child(0) : nullptr)
        if (!CanvasGameSpider::isCartaGirada(n) && cardOf(CanvasGameSpider::getCard(n)) == card)
            found = n;
    return found;
}
// The path of the card at `depth` of pile `pile` as `t` lays it: cards of one name can lie twice
// on the table, and a path down the pile's chain names one of them.
std::string pathIn(const CanvasGameSpider& game, const STable& t, int pile, std::size_t depth) {
    const auto i = static_cast<std::size_t>(pile);
    std::string path = engine::SceneTree::pathOf(*game.pilonsTauler.at(i));
    // The card at `depth` is included, so `depth` must be less than the pile's size.
    for (std::size_t k = 0; k <= depth; ++k) path += "/" + nameOf(t.piles[i][k]);
    return path;
}
}  // namespace

STable readTable(const CanvasGameSpider& game) {
    STable t;
    for (std::size_t i = 0; i < kPiles && i < game.pilonsTauler.size(); ++i)
        for (const engine::Node* n =
                 game.pilonsTauler[i]->childCount() ? game.pilonsTauler[i]->child(0) : nullptr;
             CanvasGameSpider::isCarta(n); n = n->childCount() ? n->child(0) : nullptr) {
            // Only a count is kept, which relies on the face-down cards lying together at the
            // bottom.
            if (CanvasGameSpider::isCartaGirada(n)) ++t.down[i];
            t.piles[i].push_back(cardOf(CanvasGameSpider::getCard(n)));
        }
    for (const CardSpider& c : game.cartesBaralla) t.stock.push_back(cardOf(c));
    t.completed = game.palsComplets;
    return t;
}

engine::Node* sourceNode(const CanvasGameSpider& game, const SMove& m) {
    // The stack dealt next is the last child; with no stack left the result is null.
    if (m.deal)
        return game.piloTapat && game.piloTapat->childCount()
                   ? game.piloTapat->child(game.piloTapat->childCount() - 1)
                   : nullptr;
    return cardInPile(game.pilonsTauler.at(static_cast<std::size_t>(m.from)), m.card);
}

engine::Node* targetNode(const CanvasGameSpider& game, const SMove& m) {
    if (m.deal) return sourceNode(game, m);
    return cards::chainTop(game.pilonsTauler.at(static_cast<std::size_t>(m.to)));
}

std::vector<std::string> scriptLines(const CanvasGameSpider& game, const STable& start,
                                     const std::vector<SMove>& line) {
    std::vector<std::string> out;
    STable t = start;
    // Counted down here because the nodes stay put while the script is written: with 5 stacks the
    // first deal names child 4, the next child 3.
    std::size_t stacks = game.piloTapat ? game.piloTapat->childCount() : 0;
    for (const SMove& m : line) {
        const int before = t.completed;
        if (m.deal) {
            if (stacks == 0) break;
            out.push_back("tap " + engine::SceneTree::pathOf(*game.piloTapat->child(--stacks)));
        } else {
            const auto& src = t.piles[static_cast<std::size_t>(m.from)];
            const auto& dest = t.piles[static_cast<std::size_t>(m.to)];
            // The line must be legal from `start`: a card missing from the run would give a depth
            // past the pile's end.
            const auto at = std::find(src.begin() + runStart(t, m.from), src.end(), m.card);
            const std::string onto = dest.empty() ? engine::SceneTree::pathOf(*game.pilonsTauler.at(
                                                        static_cast<std::size_t>(m.to)))
                                                  : pathIn(game, t, m.to, dest.size() - 1);
            out.push_back("drag " +
                          pathIn(game, t, m.from, static_cast<std::size_t>(at - src.begin())) +
                          " " + onto);
        }
        // Comes after the paths are built, since they describe the table before the move.
        applyMove(t, m);
        // A completed suit is tested first, so a deal that completes one also gets the longer
        // wait.
        out.push_back(t.completed > before ? "wait 3" : m.deal ? "wait 2" : "wait 1");
    }
    if (isWon(t)) out.push_back("wait 8");
    return out;
}

cards::SolveResult<SMove> solveOnScreen(const CanvasGameSpider& game) {
    return solveTable(readTable(game), {CanvasGameSpider::kSolveBudget});
}

}  // namespace spider
