/*
 * Gives each verdict a fixed lowercase word; a value outside the enum also reads as unknown.
 */
#include "games/cards/SolveResult.h"

namespace cards {

const char* verdictText(Verdict v) {
    switch (v) {
        case Verdict::Won:
            return "won";
        case Verdict::Lost:
            return "lost";
        case Verdict::Unknown:
            break;
    }
    return "unknown";
}

}  // namespace cards
