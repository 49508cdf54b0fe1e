/*
 * Answers the questions keyboard play asks of this table: which piles exist, which take a card,
 * where their drop zones are and how to put them into words. Pile numbers link it all, with
 * foundations numbered directly after the tableau, and the move rules are the same isPiloPossible
 * checks the table declares for itself.
 */
#include "engine/Node.h"
#include "engine/SceneTree.h"
#include "engine/ui/Button.h"
#include "games/klondike/CanvasGame.h"
#include "shell/TableVoice.h"

namespace klondike {

using engine::Node;

std::vector<Node*> CanvasGame::keyPiles() const {
    // The top row (stock, waste, foundations), then the tableau.
    std::vector<Node*> piles{piloBarallaTapat, piloBarallaDestapat};
    piles.insert(piles.end(), pilonsFinal.begin(), pilonsFinal.end());
    piles.insert(piles.end(), pilonsTauler.begin(), pilonsTauler.end());
    // Piles the design left unset are dropped, so callers get no null entries.
    std::erase(piles, nullptr);
    return piles;
}

Node* CanvasGame::stockTap() const {
    // The automatic finish removes the button and nulls its pointer; the stock pile then stands
    // in.
    return buttonPiloBarallTapat ? &buttonPiloBarallTapat->node() : piloBarallaTapat;
}

bool CanvasGame::stockEmpty() const {
    // Nothing to turn and nothing to turn back.
    const auto holdsCard = [](const Node* pile) {
        if (pile)
            for (const Node* child : pile->children())
                if (isCarta(child)) return true;
        return false;
    };
    return !holdsCard(piloBarallaTapat) && !holdsCard(piloBarallaDestapat);
}

bool CanvasGame::mayPlayKeys() const {
    // False while the deal is running and again once the closing animation has begun.
    return isTimeGo;
}

bool CanvasGame::takes(const Node& pile, const Node& card) const {
    const int n = getNPilo(&pile);
    if (n >= 0 && n < static_cast<int>(pilonsTauler.size())) return isPiloPossible(n, &card);
    const int k = n - static_cast<int>(pilonsTauler.size());
    // Only a card with no other card on it may go to a foundation. With seven tableau piles, pile
    // 8 gives k = 1, the second foundation, while the waste, 11, gives k = 4 and is refused when
    // there are four.
    if (k >= 0 && k < static_cast<int>(pilonsFinal.size()))
        return !isCarta(card.child(0)) && isPiloFinalPossible(n, &card);
    return false;
}

Node* CanvasGame::dropZoneOf(const Node& pile) const {
    const int n = getNPilo(&pile);
    if (n >= 0 && n < static_cast<int>(pilonsDropZone.size())) return pilonsDropZone[n];
    const int k = n - static_cast<int>(pilonsTauler.size());
    if (k >= 0 && k < static_cast<int>(pilonsFinalDropZone.size())) return pilonsFinalDropZone[k];
    return nullptr;
}

std::string CanvasGame::cardWords(const Node& card) const {
    return shell::cardWordsFor(
        *tree(), card, isCartesSpanish ? shell::SuitNames::Spanish : shell::SuitNames::Poker);
}

std::string CanvasGame::pileWords(const Node& pile) const {
    // Stock and waste are matched by node first, because by number the waste would pass for a
    // foundation: 11 - 7 + 1 = 5. Spoken numbers start at 1, so pile 0 is tableau 1 and pile 7 is
    // foundation 1.
    if (&pile == piloBarallaTapat) return words("key_pile_stock");
    if (&pile == piloBarallaDestapat) return words("key_pile_waste");
    const int n = getNPilo(&pile);
    const int tableau = static_cast<int>(pilonsTauler.size());
    if (n >= tableau) return shell::numberedWords(*tree(), "key_pile_foundation", n - tableau + 1);
    return shell::numberedWords(*tree(), "key_pile_tableau", n + 1);
}

std::string CanvasGame::counterWords() const {
    return shell::counterWordsFor(*tree(), textPunts, textMoviments, textTemps);
}

std::string CanvasGame::words(const std::string& tag) const {
    return shell::tableWords(*tree(), tag);
}

void CanvasGame::say(const std::string& text) {
    shell::tableSay(*tree(), text);
}

}  // namespace klondike
