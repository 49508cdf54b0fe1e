#pragma once

#include <string>

#include "engine/Component.h"

namespace engine {
class Node;
namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui
}  // namespace engine

namespace economy {

class Shop;

// One button of the store, a copy of the store's button template: a coin pack with its coins
// and price, or the rewarded-video offer with its picture.
class buttonShop : public engine::ComponentOf<buttonShop> {
  public:
    engine::ui::Button* b = nullptr;
    engine::ui::Text* textPrice = nullptr;
    engine::ui::Text* textCoins = nullptr;
    // What the rewarded video pays, shown on its offer only.
    engine::ui::Text* textReward = nullptr;
    engine::ui::Image* image = nullptr;
    engine::Node* imageCoin = nullptr;
    std::string spriteRewardVideo;
    std::string action;
    Shop* shop = nullptr;

    // Shows `action` (a coin pack's count, or the video offer) and makes a press buy it.
    void setParameters(Shop& shop, const std::string& action);

    void remapReferences(const engine::NodeMap& map) override;
};

}  // namespace economy
