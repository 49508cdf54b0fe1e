/*
 * Moves a card while keeping the table's cards locked.
 */
#include "games/freecell/MoveEffectTirarFreeCell.h"

#include "engine/Node.h"
#include "engine/SceneTree.h"
#include "games/freecell/CanvasGameFreeCell.h"

namespace freecell {

// A table set beforehand is kept.
void MoveEffectTirarFreeCell::created() {
    if (canvasGame) return;
    if (engine::Node* table = tree()->findByName("CanvasGame"))
        canvasGame = table->getComponent<CanvasGameFreeCell>();
}

// Handlers go before the glide advances, so its last step is covered too.
void MoveEffectTirarFreeCell::fixedStep() {
    if (canvasGame) canvasGame->removeDraggables();
    cards::Glide::fixedStep();
}

}  // namespace freecell
