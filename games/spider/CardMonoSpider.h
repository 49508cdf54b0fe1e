#pragma once

#include <cstdint>
#include <string>

#include "engine/Component.h"
#include "games/spider/CardSpider.h"

namespace spider {

// The value and face picture of a Spider card node.
class CardMonoSpider : public engine::ComponentOf<CardMonoSpider> {
  public:
    std::string sprite;  // the face picture's name
    std::int32_t numero = 0;
    std::int32_t pal = 0;

    // With `changeImage` the node's image shows the face `s`, in white.
    void setValues(const CardSpider& card, const std::string& s, bool changeImage);
    // Copies another card's values; with `changeImage` the node shows the new face.
    void setValues(const CardMonoSpider& c, bool changeImage);
    CardSpider getCard() const { return CardSpider(numero, pal); }
    std::string ToString() const { return getCard().ToString(); }

  private:
    void showSprite(bool white);
};

}  // namespace spider
