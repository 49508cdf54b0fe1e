#include "economy/CoinsHelper.h"

#include "app/Util.h"
#include "engine/Node.h"
#include "engine/SceneTree.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Text.h"

namespace economy {

namespace {
constexpr float kToastSeconds = 1.5f;

engine::Prefs& prefsOf(engine::Component& mb) {
    return mb.tree()->services().prefs();
}
}  // namespace

int CoinsHelper::getCoins(const engine::Prefs& prefs) {
    return prefs.getInt(gameCoins, 0);
}

std::string CoinsHelper::getCoinsString(const engine::Prefs& prefs) {
    return std::to_string(getCoins(prefs));
}

void CoinsHelper::saveCoins(engine::Prefs& prefs, int coins) {
    prefs.setInt(gameCoins, coins);
}

void CoinsHelper::upCoins(engine::Prefs& prefs, int coins) {
    if (coins <= 0) return;
    saveCoins(prefs, getCoins(prefs) + coins);
    updateCoins(prefs);
}

void CoinsHelper::upCoins(engine::Component& mb, int coins) {
    app::Util::showToast(mb, "+ " + std::to_string(coins), kToastSeconds);
    upCoins(prefsOf(mb), coins);
}

void CoinsHelper::downCoins(engine::Prefs& prefs, int coins) {
    saveCoins(prefs, getCoins(prefs) - coins);
    updateCoins(prefs);
}

void CoinsHelper::downCoins(engine::Component& mb, int coins) {
    app::Util::showToast(mb, "- " + std::to_string(coins), kToastSeconds);
    downCoins(prefsOf(mb), coins);
}

bool CoinsHelper::haveCoins(const engine::Prefs& prefs, int coins) {
    return getCoins(prefs) >= coins;
}

void CoinsHelper::updateCoins(const engine::Prefs& prefs) {
    if (engine::ui::Text* text = textCoinsStatic.get()) text->setText(getCoinsString(prefs));
}

void CoinsHelper::remapReferences(const engine::NodeMap& map) {
    TextCoins = map.component(TextCoins);
}

void CoinsHelper::created() {
    textCoinsStatic = TextCoins;
    updateCoins(tree()->services().prefs());
}

}  // namespace economy
