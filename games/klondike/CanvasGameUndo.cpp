// What undo, a new deal and the same deal again need of the Klondike table.
#include <string>

#include "engine/Node.h"
#include "engine/SceneTree.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "games/cards/Counter.h"
#include "games/cards/DealNumber.h"
#include "games/cards/TableClock.h"
#include "games/cards/TableText.h"
#include "games/cards/UndoHistory.h"
#include "games/klondike/CanvasGame.h"
#include "games/klondike/CardMono.h"
#include "games/klondike/Draggable.h"
#include "games/klondike/SceneManagerZarpo.h"
#include "shell/DealText.h"

namespace klondike {

using engine::Node;

std::vector<Node*> CanvasGame::cardHolders() const {
    std::vector<Node*> out(pilonsTauler.begin(), pilonsTauler.end());
    out.insert(out.end(), pilonsFinal.begin(), pilonsFinal.end());
    out.push_back(piloBarallaDestapat);
    out.push_back(piloBarallaTapat);
    return out;
}

std::vector<Node*> CanvasGame::keptNodes() const {
    std::vector<Node*> out;
    for (auto* text : {textPunts, textMoviments, textNCartes})
        if (text) out.push_back(&text->node());
    if (buttonAutocompletar) out.push_back(buttonAutocompletar);
    if (imagePiloBaralla) out.push_back(&imagePiloBaralla->node());
    return out;
}

bool CanvasGame::mayUndo() const {
    // Dealt, not finishing on its own (which takes the stock's button away), not won.
    return isTimeGo && buttonPiloBarallTapat && !isFinish() &&
           !(textFinish && textFinish->activeSelf());
}

void CanvasGame::addHandler(Node& card) {
    if (!card.getComponent<Draggable>()) card.addComponent<Draggable>();
}

Node& CanvasGame::makeCard(const std::string& name) {
    Node& n = piloBarallaTapat->addChild(plantillaCarta->clone());
    const Card card(std::string_view(name).substr(std::string_view("Card").size()));
    if (auto* mono = n.getComponent<CardMono>()) mono->setValues(card, getSprite(card), false);
    n.setName(name);
    n.setActive(true);
    return n;
}

std::vector<std::string> CanvasGame::saveExtra() const {
    return {isAutocompletarFet ? "1" : "0", std::to_string(segons10)};
}

void CanvasGame::restoreExtra(const std::vector<std::string>& extra) {
    if (extra.size() < 2) return;
    isAutocompletarFet = extra[0] == "1";
    // The clock's penalties since then stay: undo never takes the clock back.
    const int then = cards::toInt(extra[1], segons10);
    cards::addToCounter(textPunts, -2 * ((segons10 - then) / 10));
}

void CanvasGame::afterRestore() {
    stopTasks();  // a stock turn under way, the short pause after a tap
    deshabilitarDropZonePilons();
    if (buttonPiloBarallTapat) buttonPiloBarallTapat->setInteractable(true);
}

bool CanvasGame::resumeGame(const cards::KeptGame& kept) {
    auto* history = node().getComponent<cards::UndoHistory>();
    // The clock and its penalties as they were, so none is charged again.
    if (kept.table.extra.size() >= 2) segons10 = cards::toInt(kept.table.extra[1], segons10);
    if (!history || !history->resume(kept)) return false;
    timer = static_cast<float>(kept.clock);
    if (textTemps) textTemps->setText(textTempsFor(timer));
    // The kept game's number, written when it was dealt.
    shell::showDeal(textDeal, tree()->services().prefs(),
                    cards::currentDeal(tree()->services().prefs(), kDealKey).number);
    isTimeGo = true;
    cards::TableClock::wakeForNextSecond(node(), timer);
    return true;
}

void CanvasGame::dealAnew() {
    tree()->loadScreen(SceneManagerZarpo::GameScene);
}

void CanvasGame::resetPenalty() {
    segons10 = 10;
}

}  // namespace klondike
