/*
 * Reads the table from the node tree: name prefixes tell cards from piles, and a chain is stored
 * as nesting, each card being the first child of what it lies on. Walking up the parents therefore
 * leads to the pile, and following first children leads to the top card. The queries keep no state
 * of their own.
 */
#include "games/cards/CardNodes.h"

#include "engine/Node.h"
#include "engine/ui/Image.h"

namespace cards {

namespace {
bool startsWith(std::string_view s, std::string_view prefix) {
    return s.substr(0, prefix.size()) == prefix;
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}
}  // namespace

bool isCard(const engine::Node* node) {
    return node && startsWith(node->name(), kCardPrefix);
}

bool isPile(const engine::Node* node) {
    return node && startsWith(node->name(), kPilePrefix);
}

int pileNumber(const engine::Node* node) {
    // Shorter names must leave here, since size() - 2 would wrap around and make substr throw.
    if (!node || node->name().size() < 2) return -1;
    const std::string_view last = std::string_view(node->name()).substr(node->name().size() - 2);
    if (!isDigit(last[0]) || !isDigit(last[1])) return -1;
    return (last[0] - '0') * 10 + (last[1] - '0');
}

bool isFaceDown(const engine::Node* node) {
    if (!isCard(node)) return false;
    const auto* image = node->getComponent<engine::ui::Image>();
    return image && startsWith(image->picture(), kBackPrefix);
}

std::string cardName(std::string_view text) {
    return std::string(kCardPrefix) + std::string(text);
}

// Pads 7 to "07" and leaves 12 as it is; pileNumber() reads back numbers from 0 to 99.
std::string pileName(int number) {
    return std::string(kPilePrefix) + (number >= 0 && number < 10 ? "0" : "") +
           std::to_string(number);
}

// Null gives null, and a card without a pile above it gives the outermost card.
engine::Node* pileOf(engine::Node* node) {
    while (node && isCard(node) && node->parent()) node = node->parent();
    return node;
}

engine::Node* chainTop(engine::Node* pile) {
    engine::Node* n = pile;
    while (n->childCount() > 0) n = n->child(0);
    return n;
}

engine::Node* cardOn(const engine::Node* card) {
    engine::Node* above = card->child(0);
    return isCard(above) ? above : nullptr;
}

int runLength(const engine::Node* card) {
    int n = 1;
    for (const engine::Node* c = cardOn(card); c; c = cardOn(c)) ++n;
    return n;
}

void reparentCard(engine::Node& card, engine::Node& parent) {
    // Keeping the world rotation would carry a turning card's angle over to a card put on it
    // or lifted off it, which then lies askew for good.
    const float turn = card.rotationY();
    card.setParent(&parent, true);
    card.setRotationY(turn);
}

}  // namespace cards
