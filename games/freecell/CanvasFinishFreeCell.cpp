#include "games/freecell/CanvasFinishFreeCell.h"

#include "app/Util.h"
#include "economy/FinishPayout.h"
#include "engine/Node.h"
#include "engine/SceneTree.h"
#include "engine/ui/Text.h"
#include "games/freecell/GamePrefFreeCell.h"
#include "games/freecell/SceneManagerZarpoFreeCell.h"

namespace freecell {

namespace {
void show(engine::ui::Text* text, const std::string& s) {
    if (text) text->setText(s);
}
}  // namespace

void CanvasFinishFreeCell::shown() {
    engine::SceneTree& t = *tree();
    const engine::Prefs& prefs = t.services().prefs();
    show(textNPoints, std::to_string(GamePrefFreeCell::getPoints(prefs)));
    show(textNMovements, std::to_string(GamePrefFreeCell::getMovements(prefs)));
    show(textNTime, GamePrefFreeCell::getTime(prefs));
    payout_ = economy::FinishPayout::of(*this);
    const bool again = !payout_.start(*this, coinsToUp, &finishCoins);
    show(textFinish, std::to_string(GamePrefFreeCell::getWinMatches(prefs)));
    show(textBestPoints, std::to_string(GamePrefFreeCell::getMaxPoints(prefs)));
    if (!again) reportResult(GamePrefFreeCell::getPoints(prefs));
}

void CanvasFinishFreeCell::hidden() {
    payout_.finish(tree()->services().prefs());
}

void CanvasFinishFreeCell::sharePoints() {
    app::Util::share(*this);
}

void CanvasFinishFreeCell::buttonClickSiguiente() {
    SceneManagerZarpoFreeCell::openSceneStatic(*tree(),
                                               SceneManagerZarpoFreeCell::GameSceneFreeCell);
}

void CanvasFinishFreeCell::remapReferences(const engine::NodeMap& map) {
    textCoins = map.component(textCoins);
    textNPoints = map.component(textNPoints);
    textNMovements = map.component(textNMovements);
    textNTime = map.component(textNTime);
    textFinish = map.component(textFinish);
    textBestPoints = map.component(textBestPoints);
    coinsNewCoins = map(coinsNewCoins);
    coinsUpMeter = map(coinsUpMeter);
    paquetCoin = map(paquetCoin);
}

}  // namespace freecell
