/*
 * Answers what keyboard play asks of the Spider table: where the cursor can go, which pile takes a
 * run, and what is read out. Piles are matched by the number getNPilo gives, and moves follow
 * isPiloPossible, the rule that taps also use. The wording itself comes from the shell helpers.
 */
#include <algorithm>

#include "engine/Node.h"
#include "engine/SceneTree.h"
#include "games/spider/CanvasGameSpider.h"
#include "shell/TableVoice.h"

namespace spider {

using engine::Node;

std::vector<Node*> CanvasGameSpider::keyPiles() const {
    // The stock, then the piles.
    std::vector<Node*> piles{piloTapat};
    piles.insert(piles.end(), pilonsTauler.begin(), pilonsTauler.end());
    std::erase(piles, nullptr);
    return piles;
}

bool CanvasGameSpider::takes(const Node& pile, const Node& card) const {
    // The number alone is not enough: the pile must also be the very node at that index, which
    // keeps the stock out. With both flags false, any suit and an empty pile will do.
    const int n = getNPilo(&pile);
    return n >= 0 && n < static_cast<int>(pilonsTauler.size()) && &pile == pilonsTauler[n] &&
           isPiloPossible(n, &card, false, false);
}

Node* CanvasGameSpider::dropZoneOf(const Node& pile) const {
    const int n = getNPilo(&pile);
    for (Node* zone : pilonsDropZone)
        if (getNPilo(zone) == n) return zone;
    return nullptr;
}

std::string CanvasGameSpider::cardWords(const Node& card) const {
    return shell::cardWordsFor(*tree(), card, shell::SuitNames::Poker);
}

std::string CanvasGameSpider::pileWords(const Node& pile) const {
    if (&pile == piloTapat) return words("key_pile_stock");
    return shell::numberedWords(*tree(), "key_pile_tableau", getNPilo(&pile) + 1);
}

std::string CanvasGameSpider::counterWords() const {
    return shell::counterWordsFor(*tree(), textPunts, textMoviments, textTemps);
}

std::string CanvasGameSpider::words(const std::string& tag) const {
    return shell::tableWords(*tree(), tag);
}

void CanvasGameSpider::say(const std::string& text) {
    shell::tableSay(*tree(), text);
}

}  // namespace spider
