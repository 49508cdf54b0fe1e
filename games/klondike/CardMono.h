#pragma once

#include <cstdint>
#include <string>

#include "engine/Component.h"
#include "games/klondike/Card.h"

namespace klondike {

// The value and face picture of a card node.
class CardMono : public engine::ComponentOf<CardMono> {
  public:
    std::string sprite;  // the face picture's name
    std::int32_t numero = 0;
    std::int32_t pal = 0;

    // Copies another card's values; with `changeImage` the node's image shows the new face.
    void setValues(const CardMono& c, bool changeImage);
    void setValues(const Card& card, const std::string& s, bool changeImage);
    Card getCard() const { return Card(numero, pal); }
    std::string ToString() const { return getCard().ToString(); }

  private:
    void showSprite();
};

}  // namespace klondike
