/*
 * Keeps a card's rank, suit and face name on its node and touches the image only on request, so a
 * face-down card can already hold the face it will turn to.
 */
#include "games/spider/CardMonoSpider.h"

#include "engine/Node.h"
#include "engine/ui/Image.h"

namespace spider {

void CardMonoSpider::setValues(const CardSpider& card, const std::string& s, bool changeImage) {
    sprite = s;
    numero = card.numero;
    pal = card.pal;
    if (changeImage) showSprite(true);
}

void CardMonoSpider::setValues(const CardMonoSpider& c, bool changeImage) {
    sprite = c.sprite;
    numero = c.numero;
    pal = c.pal;
    // The tint is kept, so a greyed card stays grey under its new face.
    if (changeImage) showSprite(false);
}

void CardMonoSpider::showSprite(bool white) {
    auto* image = node().getComponent<engine::ui::Image>();
    if (!image) return;
    image->setPicture(sprite);
    if (white) image->setTint(engine::Color::white());
}

}  // namespace spider
