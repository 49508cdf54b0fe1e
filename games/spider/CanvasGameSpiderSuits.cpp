// Completed suits leaving the table, the clock and its penalty, and the end of a won game.
#include <algorithm>

#include "economy/FinishPayout.h"
#include "engine/Node.h"
#include "engine/SceneTree.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "games/cards/CardNodes.h"
#include "games/cards/ClockText.h"
#include "games/cards/Counter.h"
#include "games/cards/Glide.h"
#include "games/cards/TableClock.h"
#include "games/cards/UndoHistory.h"
#include "games/spider/CanvasGameSpider.h"
#include "games/spider/DraggableSpider.h"
#include "games/spider/GamePrefSpider.h"
#include "games/spider/MoveEffectTirarSpider.h"
#include "games/spider/SceneManagerZarpoSpider.h"
#include "games/spider/SpiderOutside.h"
#include "shell/BackButton.h"

namespace spider {

using engine::Node;
using engine::ui::Animator;
using engine::ui::Image;

Node* CanvasGameSpider::getPiloComplet(int nPilo) const {
    Node* c = getLastCartaPilo(nPilo);
    if (!isCarta(c)) return nullptr;
    const int s = getCard(c).pal;
    int i = 1;
    while (isCartaDestapada(c) && getCard(c).numero == i && getCard(c).pal == s) {
        c = c->parent();
        if (++i == nCartesPal) break;
    }
    const bool king = i == nCartesPal && isCartaDestapada(c) && getCard(c).numero == nCartesPal &&
                      getCard(c).pal == s;
    return king ? c : nullptr;
}

engine::Task CanvasGameSpider::elimiarPiloComplet(int nPilo) {
    Node* king = getPiloComplet(nPilo);
    if (!king) co_return;
    const int s = getCard(king).pal;
    // The run leaves the pile for a layer of its own: hung beside the card it rested on, it
    // would slide back into the pile once that card moved.
    cards::Glide::stopGlides(*king);
    cards::reparentCard(*king, *capaSortida);
    ++palsComplets;
    float longest = 0;
    for (Node* c = king; isCarta(c); c = c->child(0)) {
        for (auto* d : c->getComponents<DraggableSpider>()) c->removeComponent(*d);
        if (auto* animator = c->getComponent<Animator>()) {
            animator->setEnabled(true);
            longest = std::max(longest, animator->length());
        }
    }
    // The run flies to the picture it fills.
    if (palsComplets <= static_cast<int>(imagesPiloFinal.size())) {
        const Node& picture = imagesPiloFinal[static_cast<std::size_t>(palsComplets - 1)]->node();
        king->addComponent<MoveEffectTirarSpider>().aimAt(picture.position());
    }
    startTask(treureCartes(king, longest));
    // The card the suit lay on is the pile's top now: free to move if it is face up.
    updateDraggables();

    co_await engine::wait(1);
    if (girarUltimaCartaPilo(nPilo)) updateDraggables();  // a turning top may be taken
    incrementarPunts(100);
    for (Image* picture : imagesPiloFinal) {
        if (picture->enabled()) continue;
        picture->setPicture(getSprite(CardSpider(1, s)));
        picture->setEnabled(true);
        if (auto* animator = picture->node().getComponent<Animator>()) animator->setEnabled(true);
        break;
    }
    // Two suits completed by one stock deal both end here: the first one ends the game.
    if (isFinish() && isTimeGo) {
        startTask(finishPartida());
    } else if (auto* history = node().getComponent<cards::UndoHistory>()) {
        history->markChanged();  // the suit's points and picture kept too
    }
}

engine::Task CanvasGameSpider::treureCartes(Node* king, float seconds) {
    co_await engine::wait(seconds);
    king->destroy();
}

bool CanvasGameSpider::isFinish() const {
    for (const Node* pile : pilonsTauler)
        if (pile->childCount() > 0) return false;
    return true;
}

std::string CanvasGameSpider::tempsText() const {
    return cards::clockText(timer);
}

void CanvasGameSpider::frame() {
    const float elapsed = clock_.elapsed(*tree());
    if (!isTimeGo) return;
    timer += elapsed;
    cards::TableClock::wakeForNextSecond(node(), timer);
    if (textTemps) textTemps->setText(tempsText());
    if (timer > static_cast<float>(segons10)) {
        segons10 += 10;
        incrementarPunts(-2);
        // The kept game holds the penalty too.
        if (auto* history = node().getComponent<cards::UndoHistory>()) history->markChanged();
    }
}

engine::Task CanvasGameSpider::finishPartida() {
    // A won game is no longer kept.
    auto* history = node().getComponent<cards::UndoHistory>();
    if (history) history->forgetKept();
    isTimeGo = false;
    cards::TableClock::stopWaking(node());
    engine::Prefs& prefs = tree()->services().prefs();
    const int points = cards::readCounter(textPunts);
    // From the stored result on, the back key waits for the finish screen and its reward.
    if (auto* back = node().getComponent<shell::BackButton>()) back->setEnabled(false);
    // What the win pays is owed from now on, whatever ends the closing animation.
    const int moves = cards::readCounter(textMoviments);
    // The win's statistics and coins in the same write as its records.
    cards::Statistics::Entries also;
    if (history) also = history->wonStatistics(points, moves, static_cast<int>(timer));
    also.push_back(economy::FinishPayout::oweMore(prefs, economy::FinishPayout::kWinCoins));
    GamePrefSpider::saveWin(prefs, points, moves, textTemps ? textTemps->text() : tempsText(),
                            std::move(also));
    for (Node* pile : pilonsTauler)
        for (Image* image : pile->getComponents<Image>()) image->setEnabled(false);
    co_await engine::wait(0.4);
    if (textFinish) textFinish->setActive(true);
    co_await engine::wait(2);
    SpiderOutside::showInterstitial(*tree());
    SceneManagerZarpoSpider::openSceneStatic(*tree(), SceneManagerZarpoSpider::FinishScene);
}

}  // namespace spider
