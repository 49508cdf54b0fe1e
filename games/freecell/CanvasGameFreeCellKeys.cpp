/*
 * Answers keyboard play's questions about the table: which piles there are, which of them takes a
 * card, why none does, and the words for cards, piles and counters. A pile comes in as a node and
 * is first turned back into its number among the cascades, free cells or foundations, because the
 * move rules work on numbers. Nothing here moves a card.
 */
#include <algorithm>

#include "engine/Node.h"
#include "engine/SceneTree.h"
#include "games/freecell/CanvasGameFreeCell.h"
#include "games/freecell/DropZoneFreeCell.h"
#include "shell/TableVoice.h"

namespace freecell {

using engine::Node;

namespace {

// Compares addresses and counts from 0; the -1 for a pile outside the list lets callers go on to
// the next list.
int indexIn(const std::vector<Node*>& piles, const Node& pile) {
    const auto at = std::find(piles.begin(), piles.end(), &pile);
    return at == piles.end() ? -1 : static_cast<int>(at - piles.begin());
}

}  // namespace

std::vector<Node*> CanvasGameFreeCell::keyPiles() const {
    // The top row (free cells, then foundations), then the cascades.
    std::vector<Node*> piles(pilonsFreecell);
    piles.insert(piles.end(), pilonsFinal.begin(), pilonsFinal.end());
    piles.insert(piles.end(), pilonsTauler.begin(), pilonsTauler.end());
    // Unset piles drop out here, so a place in this list is no pile number; the queries below look
    // the node up in its own list instead.
    std::erase(piles, nullptr);
    return piles;
}

bool CanvasGameFreeCell::takes(const Node& pile, const Node& card) const {
    // The next card of a run is a child of this one; a run of two or more can go onto a cascade
    // only.
    const bool single = !isCarta(card.child(0));
    if (const int n = indexIn(pilonsTauler, pile); n >= 0)
        return isPiloTaulerPossible(n, &card) && getMaxCartesMoureNOPossible(n, &card) < 0;
    if (const int n = indexIn(pilonsFreecell, pile); n >= 0)
        return single && isPiloFreecellPossible(n, &card);
    // Foundations count from 0 and suits from 1, so foundation 0 is asked about suit 1.
    if (const int n = indexIn(pilonsFinal, pile); n >= 0)
        return single && isPiloFinalPossible(n + 1, &card);
    return false;
}

// The first cascade that fits by rank and colour but not by length sets the limit; the text is
// empty when there is none.
std::string CanvasGameFreeCell::whyNoPlace(const Node& card) const {
    // A pile would take the run's first card, but the free cells and empty piles cannot carry
    // so many.
    for (int n = 0; n < static_cast<int>(pilonsTauler.size()); ++n)
        if (isPiloTaulerPossible(n, &card))
            if (const int limit = getMaxCartesMoureNOPossible(n, &card); limit >= 0)
                return maxCardsMoveText(tree()->services().prefs(), limit);
    return {};
}

Node* CanvasGameFreeCell::dropZoneOf(const Node& pile) const {
    using Tipus = DropZoneFreeCell::Tipus;
    Tipus kind = Tipus::Tauler;
    int n = indexIn(pilonsTauler, pile);
    // Each further lookup runs only while n is negative, so the first list that holds the pile
    // fixes both its kind and its number.
    if (n < 0 && (n = indexIn(pilonsFreecell, pile)) >= 0) kind = Tipus::Freecell;
    if (n < 0 && (n = indexIn(pilonsFinal, pile)) >= 0) kind = Tipus::Final;
    if (n < 0 || !pilonsDropZone) return nullptr;
    for (Node* zone : pilonsDropZone->children())
        if (const auto* drop = zone->getComponent<DropZoneFreeCell>();
            drop && drop->tipus == kind && getNPilo(zone) == n)
            return zone;
    return nullptr;
}

Node* CanvasGameFreeCell::ringLayer() const {
    return pilonsTauler.empty() ? nullptr : pilonsTauler.front()->parent();
}

std::string CanvasGameFreeCell::cardWords(const Node& card) const {
    return shell::cardWordsFor(*tree(), card, shell::SuitNames::FreeCell);
}

std::string CanvasGameFreeCell::pileWords(const Node& pile) const {
    if (const int n = indexIn(pilonsFreecell, pile); n >= 0)
        return shell::numberedWords(*tree(), "key_pile_cell", n + 1);
    if (const int n = indexIn(pilonsFinal, pile); n >= 0)
        return shell::numberedWords(*tree(), "key_pile_foundation", n + 1);
    return shell::numberedWords(*tree(), "key_pile_tableau", indexIn(pilonsTauler, pile) + 1);
}

std::string CanvasGameFreeCell::counterWords() const {
    return shell::counterWordsFor(*tree(), textPunts, textMoviments, textTemps);
}

std::string CanvasGameFreeCell::words(const std::string& tag) const {
    return shell::tableWords(*tree(), tag);
}

void CanvasGameFreeCell::say(const std::string& text) {
    shell::tableSay(*tree(), text);
}

}  // namespace freecell
