/*
 * Fills one mode's row of records, skipping elements its lists lack, and leaves a mode without a
 * win untouched.
 */
#include "games/cards/FinishRecords.h"

#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace cards {

bool FinishRecordRows::show(std::size_t mode, int won, int bestScore) const {
    if (won <= 0) return false;
    const int m = static_cast<int>(mode);
    if (auto* picture = elementAt(pictures, m)) {
        // Only the alpha changes; the rest of the tint stays as it was.
        engine::Color c = picture->tint();
        c.a = 1;
        picture->setTint(c);
    }
    if (auto* text = elementAt(wins, m)) text->setText(std::to_string(won));
    if (auto* text = elementAt(best, m)) text->setText(std::to_string(bestScore));
    return true;
}

}  // namespace cards
