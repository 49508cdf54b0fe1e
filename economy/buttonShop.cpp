/*
 * Dresses one store button as a coin pack or as the free video offer and passes its presses to the
 * Shop that set it up. Shop::started calls setParameters on each copy it makes; parts the design
 * leaves unset are skipped.
 */
#include "economy/buttonShop.h"

#include "app/AppParams.h"
#include "economy/Shop.h"
#include "engine/Node.h"
#include "engine/SceneTree.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "i18n/Idioma.h"

namespace economy {

void buttonShop::setParameters(Shop& s, const std::string& a) {
    if (a == Shop::actionRewardVideo) {
        if (imageCoin) imageCoin->setActive(false);
        if (textCoins) textCoins->setText("");
        if (image) image->setPicture(spriteRewardVideo);
        if (textPrice) textPrice->setText("0€");
        if (textReward && s.tree()) {
            std::string text = i18n::Idioma::getText(s.tree()->services().prefs(), "pack_coins");
            // The 3 is the length of "{n}"; only its first occurrence is replaced, and a
            // translation without it is shown as it is.
            if (const auto at = text.find("{n}"); at != std::string::npos)
                text.replace(at, 3, "+" + std::to_string(app::AppParams::rewardedCoins));
            textReward->setText(text);
        }
    } else {
        // A pack's action is its amount, so "350" serves as the label too.
        if (textCoins) textCoins->setText(a);
        if (image) image->node().setActive(false);
    }
    action = a;
    shop = &s;
    // The listener reads shop and action when pressed. Each call adds another listener, so a
    // button should be given its parameters once.
    if (b)
        b->addListener([this] {
            if (shop) shop->buttonClickBuyItem(action);
        });
}

// shop and action are not remapped; setParameters fills them in on the copy.
void buttonShop::remapReferences(const engine::NodeMap& map) {
    b = map.component(b);
    textPrice = map.component(textPrice);
    textCoins = map.component(textCoins);
    textReward = map.component(textReward);
    image = map.component(image);
    imageCoin = map(imageCoin);
}

}  // namespace economy
