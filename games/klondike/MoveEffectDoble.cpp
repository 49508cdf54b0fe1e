#include "games/klondike/MoveEffectDoble.h"

namespace klondike {

void MoveEffectDoble::fixedStep() {
    if (tram == 0) {
        if (!stepTowards(midiumPosition)) return;
        tram = 1;  // the second leg starts in the same step
    }
    if (stepTowards(endPosition)) land();
}

}  // namespace klondike
