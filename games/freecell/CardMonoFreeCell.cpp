/*
 * Keeps a card's value and picture name together, and repaints the node only on request.
 */
#include "games/freecell/CardMonoFreeCell.h"

#include "engine/Node.h"
#include "engine/ui/Image.h"

namespace freecell {

// The value is stored even when the node has no Image. White clears a tint left from before, which
// the copying overload keeps.
void CardMonoFreeCell::setValues(const CardFreeCell& card, const std::string& s, bool changeImage) {
    sprite = s;
    numero = card.numero;
    pal = card.pal;
    if (!changeImage) return;
    if (auto* image = node().getComponent<engine::ui::Image>()) {
        image->setPicture(sprite);
        image->setTint(engine::Color::white());
    }
}

void CardMonoFreeCell::setValues(const CardMonoFreeCell& c, bool changeImage) {
    sprite = c.sprite;
    numero = c.numero;
    pal = c.pal;
    if (!changeImage) return;
    if (auto* image = node().getComponent<engine::ui::Image>()) image->setPicture(sprite);
}

}  // namespace freecell
