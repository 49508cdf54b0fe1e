#pragma once

#include <string>
#include <string_view>

namespace engine {
class Node;
}

// What every card table shares: how card and pile nodes are named and read, and how a card
// changes parent.
namespace cards {

// A node is a card node exactly when its name begins with this.
inline constexpr std::string_view kCardPrefix = "Card";
// A pile node's name begins with this and ends with its number in two digits.
inline constexpr std::string_view kPilePrefix = "Pilo";
// A card is face down exactly when the name of the picture it shows begins with this.
inline constexpr std::string_view kBackPrefix = "back";

bool isCard(const engine::Node* node);
bool isPile(const engine::Node* node);
// The number in the last two characters of the name; -1 when they are not two digits.
int pileNumber(const engine::Node* node);
bool isFaceDown(const engine::Node* node);

// "Card" followed by the card's text form.
std::string cardName(std::string_view text);
// "Pilo" followed by the number in two digits ("Pilo07").
std::string pileName(int number);

// The pile a card lies in: the first ancestor that is not a card (the node itself if it is none).
engine::Node* pileOf(engine::Node* node);
// The last node of a tableau chain: its top card, or the pile itself when it is empty.
engine::Node* chainTop(engine::Node* pile);
// The card lying on `card` in its chain, or null.
engine::Node* cardOn(const engine::Node* card);
// The cards of the run that begins at `card`: itself and those lying on it.
int runLength(const engine::Node* card);

// Moves a card under `parent` where it is drawn. Its rotation stays its own turn: a card put on
// a card that is turning over turns along, and one lifted off it lies flat.
void reparentCard(engine::Node& card, engine::Node& parent);

}  // namespace cards
