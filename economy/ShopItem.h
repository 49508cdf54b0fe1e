#pragma once

#include <string>

namespace economy {

class buttonShop;

// One entry of the store: a coin pack, or the free offer that is not a product.
struct ShopItem {
    std::string sku;        // empty for the entry that is not a product
    std::string sku_sufix;  // what the purchase service knows it by
    buttonShop* button = nullptr;
    int coins = 0;
};

}  // namespace economy
