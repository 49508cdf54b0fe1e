#include "games/klondike/CanvasFinish.h"

#include "app/Util.h"
#include "economy/CoinFlight.h"
#include "economy/CoinsHelper.h"
#include "engine/Node.h"
#include "engine/SceneTree.h"
#include "engine/gameservice/GameService.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "games/klondike/GamePref.h"
#include "games/klondike/SceneManagerZarpo.h"
#include "services/PlayGames.h"

namespace klondike {

namespace {
constexpr int kModes = 4;

template <class T>
T* at(const std::vector<T*>& list, int i) {
    return i >= 0 && i < static_cast<int>(list.size()) ? list[static_cast<std::size_t>(i)]
                                                       : nullptr;
}
}  // namespace

void CanvasFinish::started() {
    engine::SceneTree& t = *tree();
    auto& prefs = t.services().prefs();
    const int m = GamePref::getGameMode(prefs);

    if (imageModeJoc && m >= 0 && m < static_cast<int>(imagesModeJoc.size()))
        imageModeJoc->setPicture(imagesModeJoc[static_cast<std::size_t>(m)]);
    if (textNPoints) textNPoints->setText(std::to_string(GamePref::getPoints(prefs)));
    if (textNMovements) textNMovements->setText(std::to_string(GamePref::getMovements(prefs)));
    if (textNTime) textNTime->setText(GamePref::getTime(prefs));

    // Back from a page of the game service opened here, the win has been paid and reported.
    const bool again =
        t.services().hasGameService() && t.services().gameService().takeResumed(t.activeScreen());
    finishCoins = economy::CoinsHelper::getCoins(prefs) + (again ? 0 : coinsToUp);
    if (again) {
        if (textCoins) textCoins->setText("");
        if (paquetCoin) paquetCoin->setActive(false);
    } else {
        if (textCoins) textCoins->setText("+" + std::to_string(coinsToUp));
        startTask(createCoinsEffect());
    }

    if (textFinish) textFinish->setText(std::to_string(GamePref::getWinMatches(prefs)));
    for (int j = 0; j < kModes; ++j) {
        const int wins = GamePref::getWinMatches(prefs, j);
        if (wins <= 0) continue;
        if (auto* image = at(imagesMode, j)) {
            engine::Color c = image->tint();
            c.a = 1;
            image->setTint(c);
        }
        if (auto* text = at(textFinishMode, j)) text->setText(std::to_string(wins));
        if (auto* text = at(textPointsMode, j))
            text->setText(std::to_string(GamePref::getMaxPoints(prefs, j)));
        if (auto* star = at(starObjects, j)) star->setActive(true);
    }
    if (auto* animator = at(animatorStar, m)) animator->setEnabled(true);

    if (again) return;
    services::PlayGames::reportScore(t, GamePref::getPoints(prefs));
    services::PlayGames::unlockArchievementIncrementBy1(t);
    services::PlayGames::unlockArchievementsFinish(t);
}

engine::Task CanvasFinish::createCoinsEffect() {
    economy::CoinFlight flight;
    flight.coinTemplate = coinEffectPref;
    flight.source = coinsNewCoins;
    flight.target = coinsUpMeter;
    flight.label = textCoins;
    flight.count = coinsToUp;
    flight.delay = 1.0;
    flight.gap = 0.1;
    // The flight is a task of its own; this one waits for its last coin to leave.
    startTask(economy::flyCoins(*tree(), flight));
    co_await engine::wait(1.0 + 0.1 * coinsToUp + 0.2);
    if (paquetCoin) paquetCoin->setActive(false);
}

void CanvasFinish::hidden() {
    creditRest();
}

void CanvasFinish::creditRest() {
    auto& prefs = tree()->services().prefs();
    economy::CoinsHelper::upCoins(prefs, finishCoins - economy::CoinsHelper::getCoins(prefs));
}

void CanvasFinish::openLeaderBoard() {
    services::PlayGames::showLeaderBoardGameMode(*tree());
}

void CanvasFinish::openAchivements() {
    services::PlayGames::showArchivementsStatic(*tree());
}

void CanvasFinish::sharePoints() {
    app::Util::share(*this, app::Util::shareText(tree()->services()));
}

void CanvasFinish::buttonClickSiguiente() {
    SceneManagerZarpo::goToScene(*tree(), GamePref::getGameMode(tree()->services().prefs()));
}

}  // namespace klondike
