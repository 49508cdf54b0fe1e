#pragma once

#include <string>

#include "tests/games/cards/TableInvariants.h"

namespace klondike::test {

class KlondikeTable;

// What a Klondike table keeps true after every frame, whatever the player does: the rules of
// every card table, tableau piles as chains, face-down cards only where they may lie, ordered
// foundations with a handler on the top card only, and every card at rest in its place. Cards
// still gliding or turning are held to the loose rules only.
class TableInvariants {
  public:
    explicit TableInvariants(KlondikeTable& table) : table_(table) {}

    // The first rule broken by the table as it stands, or "" when all hold.
    std::string check();

  private:
    KlondikeTable& table_;
    cards::test::CommonInvariants common_;
};

}  // namespace klondike::test
