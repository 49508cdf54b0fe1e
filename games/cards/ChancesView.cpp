/*
 * Puts a position's verdict on screen as a text and an undo offer, and carries out the undo. The
 * view remembers what it last showed or hid, so repeated calls touch the nodes only on a change.
 */
#include "games/cards/ChancesView.h"

#include "engine/Node.h"
#include "engine/ui/Text.h"
#include "games/cards/CardsAndMotion.h"
#include "games/cards/KeyTable.h"
#include "games/cards/UndoHistory.h"

namespace cards {

bool ChancesView::readoutOn(const engine::Prefs& prefs) {
    return CardsAndMotion::getStillWinnable(prefs);
}

void ChancesView::show(Verdict now, bool checking, std::optional<std::size_t> back,
                       const KeyTable& table) {
    // Shown or hidden only when that changes, so that the nodes are not touched every frame.
    if (readout && readoutShown_ != on) {
        // The remembered state starts empty, which differs from both true and false, so the first
        // call sets the node.
        readout->node().setActive(on);
        readoutShown_ = on;
    }
    if (readout) {
        if (on && !checking) {
            const char* tag = now == Verdict::Won    ? "still_winnable_won"
                              : now == Verdict::Lost ? "still_winnable_lost"
                                                     : "still_winnable_unknown";
            const std::string text = table.words(tag);
            if (readout->text() != text) readout->setText(text);
        }
    }
    // Does not depend on `on`: the offer can appear with the readout switched off.
    const bool offered = now == Verdict::Lost && back.has_value();
    if (offer && offerShown_ != offered) {
        offer->setActive(offered);
        offerShown_ = offered;
    }
}

void undoBackTo(UndoHistory& history, std::size_t depth) {
    while (history.undoCount() > depth && history.undo()) {
    }
}

}  // namespace cards
