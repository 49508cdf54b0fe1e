// Score and clock in play, the automatic finish, and the end of the game up to the finish screen.
#include <cmath>
#include <cstdio>

#include "app/StringUtil.h"
#include "economy/FinishPayout.h"
#include "economy/FullBanner.h"
#include "engine/Node.h"
#include "engine/SceneTree.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "games/cards/CardNodes.h"
#include "games/cards/Counter.h"
#include "games/cards/TableClock.h"
#include "games/cards/UndoHistory.h"
#include "games/klondike/CanvasGame.h"
#include "games/klondike/GamePref.h"
#include "games/klondike/SceneManagerZarpo.h"
#include "shell/BackButton.h"

namespace klondike {

using engine::Node;
using engine::Vec3;

namespace {
// The closing animations: cards rise to the tableau through the raise points, fan out in a
// zigzag, or stack up.
enum class Closing { Raise, Zigzag, Stack };
}  // namespace

// Fractions are dropped and minutes run on past the hour: 75.9 gives "01:15" and 3725 gives
// "62:05".
std::string CanvasGame::textTempsFor(float seconds) {
    const long whole = static_cast<long>(std::floor(seconds));
    char text[32];
    std::snprintf(text, sizeof text, "%02ld:%02ld", whole / 60, whole % 60);
    return text;
}

void CanvasGame::frame() {
    const float elapsed = clock_.elapsed(*tree());
    if (!isTimeGo) return;

    timer += elapsed;
    cards::TableClock::wakeForNextSecond(node(), timer);
    if (textTemps) textTemps->setText(textTempsFor(timer));
    if (!isAutocompletarFet && isAutocompletar()) {
        if (buttonAutocompletar) buttonAutocompletar->setActive(true);
        isAutocompletarFet = true;
    }
    if (!hiHaCartesPiloTapades() && imagePiloBaralla) imagePiloBaralla->node().setActive(false);
    if (timer > static_cast<float>(segons10)) {
        segons10 += 10;
        incrementarPunts(-2);
        // The kept game holds the penalty too.
        if (auto* history = node().getComponent<cards::UndoHistory>()) history->markChanged();
    }
    if (isFinish()) {
        if (buttonPiloBarallTapat) buttonPiloBarallTapat->setInteractable(false);
        startTask(finishPartida());
    }
}

// Looking at the lowest card of each pile is enough: cards turn up from the top down, so a face-up
// lowest card means nothing above it is still hidden.
bool CanvasGame::hiHaCartesGiradesTauler() const {
    for (const Node* pile : pilonsTauler) {
        const Node* bottom = pile->child(0);
        if (bottom && isCarta(bottom) && isCartaGirada(bottom)) return true;
    }
    return false;
}

// With one-card draws the stock may still hold cards, since autocompletar() can pick from it at
// will. With three-card draws it must be empty first.
bool CanvasGame::isAutocompletar() const {
    if (hiHaCartesGiradesTauler()) return false;
    return !isDestapades3Cartes || !hiHaCartesPiloTapades();
}

void CanvasGame::onClickAutocompletar() {
    if (buttonAutocompletar) buttonAutocompletar->setActive(false);
    startTask(autocompletar());
}

// Counts cards only, as isPiloFinalPossible() already keeps suit and order. Without foundations
// the answer is false, not a win.
bool CanvasGame::isFinish() const {
    for (const Node* foundation : pilonsFinal)
        if (static_cast<int>(foundation->childCount()) < nCartesPal) return false;
    return !pilonsFinal.empty();
}

engine::Task CanvasGame::autocompletar() {
    treureTotsDraggables();
    if (buttonPiloBarallTapat) {
        // From now on the stock never takes a tap.
        buttonPiloBarallTapat->node().removeComponent(*buttonPiloBarallTapat);
        buttonPiloBarallTapat = nullptr;
    }
    if (imagePiloBaralla) imagePiloBaralla->node().setActive(false);

    if (piloBarallaDestapat->childCount() > 0) {
        while (piloBarallaDestapat->childCount() > 0) {
            tornarCartaPiloTapat(piloBarallaDestapat->child(piloBarallaDestapat->childCount() - 1));
            co_await engine::wait(0.01);
        }
        incrementarPunts(isDestapades3Cartes ? -20 : -100);
        co_await engine::wait(0.5);
    }

    for (;;) {
        bool moved = false;
        for (std::size_t i = 0; !moved && i < piloBarallaTapat->childCount(); ++i)
            moved = moureCartaAutomaticament(piloBarallaTapat->child(i), true);
        for (int p = 0; !moved && p < static_cast<int>(pilonsTauler.size()); ++p) {
            Node* top = getLastCartaPilo(p);
            if (isCarta(top)) moved = moureCartaAutomaticament(top, true);
        }
        co_await engine::wait(0.2);
        if (isFinish()) {
            co_await engine::wait(0.5);
            co_return;
        }
    }
}

engine::Task CanvasGame::finishPartida() {
    // A won game is no longer kept.
    auto* history = node().getComponent<cards::UndoHistory>();
    if (history) history->forgetKept();
    isTimeGo = false;
    if (buttonAutocompletar) buttonAutocompletar->setActive(false);
    // A card taken during the closing animation would leave it a card short.
    treureTotsDraggables();
    cards::TableClock::stopWaking(node());

    auto& prefs = tree()->services().prefs();
    const int score = cards::readCounter(textPunts);
    // From the stored result on, the back key waits for the finish screen and its reward.
    if (auto* back = node().getComponent<shell::BackButton>()) back->setEnabled(false);
    // What the win pays is owed from now on, whatever ends the closing animation.
    const int moves = cards::readCounter(textMoviments);
    // The win's statistics and coins in the same write as its records.
    cards::Statistics::Entries also;
    if (history) also = history->wonStatistics(score, moves, static_cast<int>(timer));
    also.push_back(economy::FinishPayout::oweMore(prefs, economy::FinishPayout::kWinCoins));
    GamePref::saveWin(prefs, score, moves, textTemps ? textTemps->text() : textTempsFor(timer),
                      std::move(also));

    for (Node* pile : pilonsTauler)
        if (auto* image = pile->getComponent<engine::ui::Image>()) image->setEnabled(false);
    // Every card is up: the empty stock's count would stand alone beside the closing cards.
    if (textNCartes) textNCartes->node().setActive(false);
    co_await engine::wait(0.4);

    const int r = app::StringUtil::rnd().range(0, 5);
    const Closing closing = r == 0 ? Closing::Raise : r == 1 ? Closing::Zigzag : Closing::Stack;
    if (closing == Closing::Zigzag) {
        constexpr float kShift[] = {-1, -0.5f, 0.5f, 1};  // piles 0, 2, 4, 6
        for (int k = 0; k < 4; ++k) {
            Node* pile = pilonsTauler[static_cast<std::size_t>(2 * k)];
            Vec3 p = pile->localPosition();
            p.x += kShift[k];
            pile->setLocalPosition(p);
        }
    }

    while (pilonsFinal[0]->childCount() > 0) {
        const int c = static_cast<int>(pilonsFinal[3]->childCount());
        for (std::size_t k = 0; k < 4; ++k) {
            Node* foundation = pilonsFinal[k];
            if (foundation->childCount() == 0) continue;
            Node* card = foundation->child(foundation->childCount() - 1);
            Node* pile = pilonsTauler[6 - 2 * k];
            const Vec3 at = pile->position();
            if (closing == Closing::Raise) {
                Node* raise = pilonsFinalPujar[k];
                moureCartaEffectDoble(card, raise, raise->position(),
                                      {at.x, at.y + 0.5f * static_cast<float>(c) - 6, 0});
            } else {
                const float below = static_cast<float>(pile->childCount());
                const float dx = closing == Closing::Zigzag && c % 2 == 1 ? 0.5f : 0;
                moureCartaEffect(card, pile, {at.x + dx, at.y - 0.5f * below, 0}, false, 30);
            }
        }
        co_await engine::wait(0.3);
    }

    co_await engine::wait(1.0);
    if (textFinish) textFinish->setActive(true);
    co_await engine::wait(2.0);
    showInterstitial();
    tree()->loadScreen(SceneManagerZarpo::FinishScene);
}

void CanvasGame::showInterstitial() {
    // Shown only once its minimum interval has passed.
    economy::FullBanner::showInterstitial();
}

}  // namespace klondike
