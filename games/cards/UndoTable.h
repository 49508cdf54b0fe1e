#pragma once

#include <string>
#include <vector>

namespace engine {
class Node;
}

namespace cards {

// What a game's table tells the shared undo about itself; the rest is alike for every game.
class UndoTable {
  public:
    virtual ~UndoTable() = default;

    // Every pile, cell and stock that holds cards, always in the same order.
    virtual std::vector<engine::Node*> cardHolders() const = 0;
    // The layer held and flying cards cross.
    virtual engine::Node* flightLayer() const = 0;
    // Where else cards may be found while they leave the table.
    virtual std::vector<engine::Node*> otherCardPlaces() const { return {}; }
    // The counters and the nodes shown, hidden or greyed by play, always in the same order.
    virtual std::vector<engine::Node*> keptNodes() const = 0;
    // False while dealing, finishing automatically, or after the end.
    virtual bool mayUndo() const = 0;
    // No move of the table's own under way (a stock turn, rising cards, a suit leaving).
    virtual bool settled() const { return true; }
    virtual void addHandler(engine::Node& card) = 0;
    virtual engine::Node& makeCard(const std::string& name) = 0;
    // What the game keeps beyond its nodes (cards not yet dealt, suits taken off).
    virtual std::vector<std::string> saveExtra() const { return {}; }
    virtual void restoreExtra(const std::vector<std::string>&) {}
    // After the table was laid again: what follows from the cards (drop zones off, the stock
    // button usable, the greyed cards).
    virtual void afterRestore() {}
    // A new deal: the table's screen loaded again.
    virtual void dealAnew() = 0;
    // The same deal from its start: the clock's penalty mark back where a deal starts it.
    virtual void resetPenalty() = 0;
};

}  // namespace cards
