/*
 * Finds its table at creation unless one was already set, then has each fixed step call
 * removeDraggables before the shared glide moves on.
 */
#include "games/freecell/MoveEffectTirarFreeCell.h"

#include "engine/Node.h"
#include "engine/SceneTree.h"
#include "games/cards/TableBase.h"
#include "games/freecell/CanvasGameFreeCell.h"

namespace freecell {

void MoveEffectTirarFreeCell::created() {
    if (canvasGame) return;
    canvasGame = cards::tableOf<CanvasGameFreeCell>(*this);
}

void MoveEffectTirarFreeCell::fixedStep() {
    if (canvasGame) canvasGame->removeDraggables();
    cards::Glide::fixedStep();
}

}  // namespace freecell
