#pragma once

// The table's view of its chances: the "still winnable" readout, shown while the player's
// setting "still_winnable" is on (stored by `CardsAndMotion`), and the offer to undo back to the
// last position proven winnable, shown while the table is known to be lost (by the readout's
// check, or a hint's).
#include <cstddef>
#include <optional>
#include <string>

#include "games/cards/SolveResult.h"

namespace engine {
class Node;
class Prefs;
namespace ui {
class Text;
}
}  // namespace engine

namespace cards {

class KeyTable;
class UndoHistory;

struct ChancesView {
    engine::ui::Text* readout = nullptr;  // "TextWinnable"
    engine::Node* offer = nullptr;        // "ButtonUndoWinnable"
    bool on = false;                      // the readout's setting

    static bool readoutOn(const engine::Prefs& prefs);
    // The readout's text for the position's verdict (kept while a check runs), and the offer
    // while the table is lost and a winnable position lies behind.
    void show(Verdict now, bool checking, std::optional<std::size_t> back, const KeyTable& table);

  private:
    std::optional<bool> readoutShown_, offerShown_;
};

// Undoes until the history holds `depth` actions; stops early where an undo is refused.
void undoBackTo(UndoHistory& history, std::size_t depth);

}  // namespace cards
