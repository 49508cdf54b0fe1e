/*
 * Copies rank, suit and face name into a card node, from another CardMono or from a Card with a
 * picture name. The node's image is redrawn only on request, so a card can take new values while
 * its picture stays as it was.
 */
#include "games/klondike/CardMono.h"

#include "engine/Node.h"
#include "engine/ui/Image.h"

namespace klondike {

void CardMono::setValues(const CardMono& c, bool changeImage) {
    sprite = c.sprite;
    numero = c.numero;
    pal = c.pal;
    if (changeImage) showSprite();
}

void CardMono::setValues(const Card& card, const std::string& s, bool changeImage) {
    sprite = s;
    numero = card.numero;
    pal = card.pal;
    if (changeImage) showSprite();
}

void CardMono::showSprite() {
    if (auto* image = node().getComponent<engine::ui::Image>()) image->setPicture(sprite);
}

}  // namespace klondike
