#pragma once

#include <string>

namespace klondike::test {

class KlondikeTable;

// What a Klondike table keeps true after every frame, whatever the player does: each card once,
// tableau piles as chains, face-down cards only where they may lie, ordered foundations, a score
// that is never negative, nothing stranded in the top layer, and every card at rest in its
// place. Cards still gliding or turning are held to the loose rules only.
class TableInvariants {
  public:
    explicit TableInvariants(KlondikeTable& table) : table_(table) {}

    // The first rule broken by the table as it stands, or "" when all hold.
    std::string check();

  private:
    KlondikeTable& table_;
    int lastMoves_ = 0;
};

}  // namespace klondike::test
