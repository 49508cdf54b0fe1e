#pragma once

#include <string>

#include "tests/games/cards/TableInvariants.h"

namespace freecell::test {

class FreeCellTable;

// What a FreeCell table keeps true after every frame, whatever the player does: the rules of
// every card table; once dealt, cascades as chains, at most one card in a free cell, foundations
// in suit order from the ace; drag handlers only on movable cards and never while a card glides;
// drop zones live only during a drag; every card at rest in its place and tinted as it may move.
class TableInvariants {
  public:
    explicit TableInvariants(FreeCellTable& table) : table_(table) {}

    // The rules broken by the table as it stands, or "" when all hold.
    std::string check();

  private:
    FreeCellTable& table_;
    cards::test::CommonInvariants common_;
};

}  // namespace freecell::test
