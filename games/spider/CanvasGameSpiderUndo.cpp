// What undo, a new deal and the same deal again need of the Spider table.
#include <algorithm>
#include <sstream>
#include <string>

#include "engine/Node.h"
#include "engine/SceneTree.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "games/cards/CardNodes.h"
#include "games/cards/Counter.h"
#include "games/cards/DealNumber.h"
#include "games/cards/TableText.h"
#include "games/cards/UndoHistory.h"
#include "games/spider/CanvasGameSpider.h"
#include "games/spider/CardMonoSpider.h"
#include "games/spider/DraggableSpider.h"
#include "games/spider/SceneManagerZarpoSpider.h"
#include "shell/DealText.h"

namespace spider {

using engine::Node;

std::vector<Node*> CanvasGameSpider::cardHolders() const {
    return pilonsTauler;
}

std::vector<Node*> CanvasGameSpider::otherCardPlaces() const {
    std::vector<Node*> out;
    // A completed suit hangs here from the moment it leaves its pile until it is destroyed.
    if (capaSortida) out.push_back(capaSortida);
    if (piloTapat) out.push_back(piloTapat);
    return out;
}

std::vector<Node*> CanvasGameSpider::keptNodes() const {
    std::vector<Node*> out;
    for (auto* text : {textPunts, textMoviments})
        if (text) out.push_back(&text->node());
    for (auto* image : imagesPiloFinal) out.push_back(&image->node());
    return out;
}

bool CanvasGameSpider::mayUndo() const {
    // An empty tableau already counts as finished, even before finishPartida stops the clock.
    return isTimeGo && !isFinish() && !(textFinish && textFinish->activeSelf());
}

void CanvasGameSpider::addHandler(Node& card) {
    if (!card.getComponent<DraggableSpider>()) card.addComponent<DraggableSpider>();
}

Node& CanvasGameSpider::makeCard(const std::string& name) {
    Node& n = pilonsTauler.front()->addChild(plantillaCarta->clone());
    // What follows the prefix is read as a card value, such as 13#4. The name must be at least as
    // long as the prefix, or substr throws.
    const CardSpider card(std::string_view(name).substr(cards::kCardPrefix.size()));
    if (auto* mono = n.getComponent<CardMonoSpider>())
        mono->setValues(card, getSprite(card), false);
    n.setName(name);
    n.setActive(true);
    return n;
}

// The order is fixed: penalty mark, completed suits, stacks left, undealt deck. restoreExtra and
// resumeGame read these by position.
std::vector<std::string> CanvasGameSpider::saveExtra() const {
    std::string deck;
    for (const CardSpider& c : cartesBaralla) deck += (deck.empty() ? "" : " ") + c.ToString();
    return {std::to_string(segons10), std::to_string(palsComplets), std::to_string(getNStacks()),
            deck};
}

// A list of fewer than four entries changes nothing. segons10 keeps its present value, and the
// restored score is charged for the steps passed since the save: with 40 saved and 70 now, (70 -
// 40) / 10 is 3, so 6 points come off.
void CanvasGameSpider::restoreExtra(const std::vector<std::string>& extra) {
    if (extra.size() < 4) return;
    // The clock's penalties since then stay: undo never takes the clock back.
    cards::addToCounter(textPunts, -2 * ((segons10 - cards::toInt(extra[0], segons10)) / 10));
    palsComplets = cards::toInt(extra[1], palsComplets);
    cartesBaralla.clear();
    std::istringstream deck(extra[3]);
    for (std::string word; deck >> word;) cartesBaralla.emplace_back(word);
    // Stacks dealt since then come back, in their places.
    const int stacks = cards::toInt(extra[2], getNStacks());
    while (getNStacks() > stacks) {
        Node* last = piloTapat->child(piloTapat->childCount() - 1);
        std::replace(pilonsTapat.begin(), pilonsTapat.end(), last, static_cast<Node*>(nullptr));
        last->destroy();
    }
    // The number of stacks present is also the index of the next one to lay. With 3 present and 4
    // saved, pattern 3 is cloned and put back in slot 3. The size check stops the loop when the
    // patterns run out.
    while (getNStacks() < stacks && getNStacks() < static_cast<int>(stackPatterns_.size())) {
        const auto i = static_cast<std::size_t>(getNStacks());
        Node& stack = piloTapat->addChild(stackPatterns_[i]->clone());
        if (i < pilonsTapat.size()) pilonsTapat[i] = &stack;
    }
    // All buttons go, so that afterRestore can give one to the last stack alone.
    for (Node* stack : piloTapat->children())
        for (auto* button : stack->getComponents<engine::ui::Button>())
            stack->removeComponent(*button);
}

// Runs once cards and stacks are back in place. Tasks are stopped first, since one still waiting
// would act on the table as it was before the undo.
void CanvasGameSpider::afterRestore() {
    stopTasks();  // a completed suit on its way, the stock's next button
    deshabilitarDropZonePilons();
    for (Node* leaving : capaSortida ? capaSortida->children() : std::vector<Node*>{})
        if (isCarta(leaving)) leaving->destroy();
    if (getNStacks() > 0) {
        Node* stack = piloTapat->child(piloTapat->childCount() - 1);
        stack->addComponent<engine::ui::Button>().addListener([this] { pujarCartes(); });
    }
    // Comes last, because which cards may move depends on the piles as they now lie.
    updateDraggables();
}

bool CanvasGameSpider::resumeGame(const cards::KeptGame& kept) {
    auto* history = node().getComponent<cards::UndoHistory>();
    // The clock and its penalties as they were, so none is charged again.
    if (!kept.table.extra.empty()) segons10 = cards::toInt(kept.table.extra[0], segons10);
    deshabilitarDropZonePilons();
    drawPilesLeftOnTop();
    // On failure the timer, its text and isTimeGo are untouched, though segons10 may already hold
    // the kept value. It has to be set before this call: restoreExtra charges the difference
    // between the two marks, which is then zero.
    if (!history || !history->resume(kept)) return false;
    timer = static_cast<float>(kept.clock);
    if (textTemps) textTemps->setText(tempsText());
    // The kept game's number, written when it was dealt.
    shell::showDeal(textDeal, tree()->services().prefs(),
                    cards::currentDeal(tree()->services().prefs(), kDealKey).number);
    // From here frame counts time again, and undo and keyboard play are no longer held back by the
    // stopped clock.
    isTimeGo = true;
    return true;
}

void CanvasGameSpider::dealAnew() {
    tree()->loadScreen(SceneManagerZarpoSpider::GameScene);
}

void CanvasGameSpider::resetPenalty() {
    // The first penalty falls once the timer passes 10 seconds, as in a new game.
    segons10 = 10;
}

}  // namespace spider
