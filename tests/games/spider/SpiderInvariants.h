#pragma once

#include <map>
#include <string>
#include <vector>

#include "tests/games/cards/TableInvariants.h"

namespace engine {
class Node;
}

namespace spider::test {

class SpiderTable;

// What a Spider table keeps true after every frame, whatever the player does: the rules of
// every card table, over the cards on the table and those still undealt, less the suits that
// have left; each pile a chain with face-down cards only under face-up ones; a leaving suit
// thirteen cards from king to ace of one suit; no more suit pictures than suits gone, and as
// many once the table is still; the stock's stacks holding the undealt cards; and, once nothing
// moves, every card in its place with a handler exactly when its run may be taken.
class SpiderInvariants {
  public:
    explicit SpiderInvariants(SpiderTable& table) : table_(table) {}

    // The rules broken by the table as it stands, or "" when all hold.
    std::string check();

  private:
    SpiderTable& table_;
    cards::test::CommonInvariants common_;
    std::map<const engine::Node*, int> leaving_;  // suit of each leaving run seen
    std::vector<int> gone_;                       // suit of every run that left
};

}  // namespace spider::test
