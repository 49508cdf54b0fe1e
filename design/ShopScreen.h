#pragma once

#include <functional>

namespace engine {
class Node;
class SceneTree;
struct Product;
}  // namespace engine

namespace design {

// The coin store "Shop", in either layout: the coin counter, the five coin packs and the free
// video offer in a grid, a test-mode notice, and the back button to the main menu.
void buildShopScreen(engine::SceneTree& tree, engine::Node& root);
// Places it again for the camera's layout, which has just turned.
void relayShopScreen(engine::SceneTree& tree, engine::Node& root);

// The sandbox store's confirmation of one purchase, over every screen until answered: the
// product, its test price, and buy or cancel (the back key cancels). `buy` is told once.
void showPurchaseConfirmation(engine::SceneTree& tree, const engine::Product& product,
                              std::function<void(bool)> buy);

}  // namespace design
