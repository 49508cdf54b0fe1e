// What undo, a new deal and the same deal again need of the FreeCell table.
#include <string>

#include "engine/Node.h"
#include "engine/SceneTree.h"
#include "engine/ui/Text.h"
#include "games/cards/ClockText.h"
#include "games/cards/Counter.h"
#include "games/cards/DealNumber.h"
#include "games/cards/TableClock.h"
#include "games/cards/TableText.h"
#include "games/cards/UndoHistory.h"
#include "games/freecell/CanvasGameFreeCell.h"
#include "games/freecell/CardMonoFreeCell.h"
#include "games/freecell/DraggableFreeCell.h"
#include "games/freecell/SceneManagerZarpoFreeCell.h"
#include "shell/DealText.h"

namespace freecell {

using engine::Node;

// Cascades come first here, unlike in keyPiles, and unset piles are not filtered out.
std::vector<Node*> CanvasGameFreeCell::cardHolders() const {
    std::vector<Node*> out(pilonsTauler.begin(), pilonsTauler.end());
    out.insert(out.end(), pilonsFreecell.begin(), pilonsFreecell.end());
    out.insert(out.end(), pilonsFinal.begin(), pilonsFinal.end());
    return out;
}

// The points and moves go back with an undo; the clock's text is left out because time keeps
// running on.
std::vector<Node*> CanvasGameFreeCell::keptNodes() const {
    std::vector<Node*> out;
    for (auto* text : {textPunts, textMoviments})
        if (text) out.push_back(&text->node());
    return out;
}

// finishPartida clears isTimeGo at once, so undo is already refused during the wait before the
// finish text appears.
bool CanvasGameFreeCell::mayUndo() const {
    return isTimeGo && !(textFinish && textFinish->activeSelf());
}

void CanvasGameFreeCell::addHandler(Node& card) {
    if (!card.getComponent<DraggableFreeCell>()) card.addComponent<DraggableFreeCell>();
}

// The name must begin with the four letters of "Card", followed by the value's text: "Card7#3"
// gives "7#3". The card starts under piloSortida with its values set but its picture unchanged.
Node& CanvasGameFreeCell::makeCard(const std::string& name) {
    Node& n = piloSortida->addChild(plantillaCarta->clone());
    const CardFreeCell card(std::string_view(name).substr(std::string_view("Card").size()));
    n.getComponent<CardMonoFreeCell>()->setValues(card, getSprite(card), false);
    n.setName(name);
    n.setActive(true);
    return n;
}

std::vector<std::string> CanvasGameFreeCell::saveExtra() const {
    return {std::to_string(segonsPenalitzacio)};
}

// The points shown are the older ones by now, so penalties charged since are taken off again, 2
// points per 5 seconds of threshold. Saved at 5 and now at 15, that is (15 - 5) / 5 = 2 penalties,
// or -4 points.
void CanvasGameFreeCell::restoreExtra(const std::vector<std::string>& extra) {
    if (extra.empty()) return;
    // The clock's penalties since then stay: undo never takes the clock back.
    cards::addToCounter(
        textPunts, -2 * ((segonsPenalitzacio - cards::toInt(extra[0], segonsPenalitzacio)) / 5));
}

void CanvasGameFreeCell::afterRestore() {
    // A waiting nextMovimentAutomatic would otherwise raise a card on the restored table.
    stopTasks();  // the rising cards of the action taken back
    deshabilitarDropZonePilons();
}

bool CanvasGameFreeCell::resumeGame(const cards::KeptGame& kept) {
    auto* history = node().getComponent<cards::UndoHistory>();
    // The clock and its penalties as they were, so none is charged again.
    if (!kept.table.extra.empty())
        segonsPenalitzacio = cards::toInt(kept.table.extra[0], segonsPenalitzacio);
    deshabilitarDropZonePilons();
    // On failure this returns before the clock is set or play is opened, so the caller can still
    // deal.
    if (!history || !history->resume(kept)) return false;
    addDropZones();
    timer = static_cast<float>(kept.clock);
    if (textTemps) textTemps->setText(cards::clockText(timer));
    // The kept game's number, written when it was dealt.
    shell::showDeal(textDeal, tree()->services().prefs(),
                    cards::currentDeal(tree()->services().prefs(), kDealKey).number);
    // Undo and keyboard play are refused until this is set, hence it follows the cards, drop zones
    // and clock.
    isTimeGo = true;
    cards::TableClock::wakeForNextSecond(node(), timer);
    return true;
}

void CanvasGameFreeCell::dealAnew() {
    tree()->loadScreen(SceneManagerZarpoFreeCell::GameSceneFreeCell);
}

void CanvasGameFreeCell::resetPenalty() {
    // The starting value of the field; restoreExtra counts penalties in steps of 5 from it.
    segonsPenalitzacio = 5;
}

}  // namespace freecell
