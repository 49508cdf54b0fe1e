/*
 * Answers the table's node queries by handing them to the free functions for card and pile nodes,
 * so rules can ask through the table.
 */
#include "games/cards/TableBase.h"

#include "games/cards/CardNodes.h"

namespace cards {

bool TableBase::isCarta(const engine::Node* node) {
    return isCard(node);
}

bool TableBase::isPilo(const engine::Node* node) {
    return isPile(node);
}

int TableBase::getNPilo(const engine::Node* node) {
    return pileNumber(node);
}

bool TableBase::isCartaGirada(const engine::Node* node) {
    return isFaceDown(node);
}

engine::Node* TableBase::getPiloPare(engine::Node* node) const {
    return pileOf(node);
}

// `pilo` counts from 0; at() throws for a number past the piles, and also for -1, which turns into
// a huge index.
engine::Node* TableBase::getLastCartaPilo(int pilo) const {
    return chainTop(pilonsTauler.at(static_cast<std::size_t>(pilo)));
}

}  // namespace cards
