#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Math.h"

namespace engine {
class Node;
}

namespace cards {

// One card as a table holds it. Cards are told apart by name only: two cards of one name
// (Spider's two decks) look and play the same.
struct CardState {
    std::string name;
    int below = -1;  // the card it lies on, as an index into its holder's list; -1: the holder
    engine::Vec3 localPosition;
    std::string picture;
    engine::Color tint = engine::Color::white();
    bool handler = false;  // it has the game's drag handler
    friend bool operator==(const CardState&, const CardState&) = default;
};

// The cards of a pile, a cell or the stock, bottom first; a card always after the one below it.
struct HolderState {
    std::vector<CardState> cards;
    friend bool operator==(const HolderState&, const HolderState&) = default;
};

// A node besides the cards that belongs to the table's state: a counter's text, the finish
// button's offer (shown or not), a picture switched on or off.
struct NodeState {
    bool active = false;
    std::string text;
    std::string picture;
    bool pictureOn = false;
    friend bool operator==(const NodeState&, const NodeState&) = default;
};

// The whole table between two player actions, as far as play can see it. The clock is not in
// it: it runs on through undo.
struct TableState {
    std::vector<HolderState> holders;
    std::vector<NodeState> nodes;
    std::vector<std::string> extra;  // what the game keeps beyond its nodes
    friend bool operator==(const TableState&, const TableState&) = default;
};

// The card nodes lying in `holders`, and in `flightLayer` on their way to one of them, as they
// will lie once every glide has arrived and every turn ended.
std::vector<HolderState> captureCards(const std::vector<engine::Node*>& holders,
                                      engine::Node* flightLayer);
// What laying cards again needs from the game.
struct CardHooks {
    // A new card node of that name, when the table holds fewer cards of it than the state.
    std::function<engine::Node&(const std::string& name)> makeCard;
    std::function<void(engine::Node& card)> addHandler;
};

// Lays the table's cards as `states` says: every card found in `holders` or `alsoFrom` (the
// top layer, where cards leave the table) is laid again, ends its motion and turns, and gets
// its handler anew; cards the state does not hold are removed.
void restoreCards(const std::vector<engine::Node*>& holders,
                  const std::vector<engine::Node*>& alsoFrom,
                  const std::vector<HolderState>& states, const CardHooks& hooks);
NodeState captureNode(const engine::Node& node);
void restoreNode(engine::Node& node, const NodeState& state);

}  // namespace cards
