#include "games/cards/UndoHistory.h"

#include "engine/Input.h"
#include "engine/Node.h"
#include "engine/SceneTree.h"
#include "games/cards/UndoTable.h"

namespace cards {

UndoHistory* UndoHistory::find(engine::SceneTree& tree) {
    UndoHistory* found = nullptr;
    tree.forEachInDrawOrder(
        [&](engine::Node& n) {
            if (!found)
                if (auto* h = n.getComponent<UndoHistory>(); h && h->isLive()) found = h;
        },
        true);
    return found;
}

TableState UndoHistory::capture() const {
    TableState s;
    s.holders = captureCards(table_->cardHolders(), table_->flightLayer());
    for (engine::Node* n : table_->keptNodes()) s.nodes.push_back(captureNode(*n));
    s.extra = table_->saveExtra();
    return s;
}

void UndoHistory::restore(const TableState& state) {
    std::vector<engine::Node*> also = table_->otherCardPlaces();
    if (engine::Node* layer = table_->flightLayer()) also.push_back(layer);
    CardHooks hooks{
        [this](const std::string& name) -> engine::Node& { return table_->makeCard(name); },
        [this](engine::Node& card) { table_->addHandler(card); }};
    restoreCards(table_->cardHolders(), also, state.holders, hooks);
    const auto nodes = table_->keptNodes();
    for (std::size_t i = 0; i < nodes.size() && i < state.nodes.size(); ++i)
        restoreNode(*nodes[i], state.nodes[i]);
    table_->restoreExtra(state.extra);
    table_->afterRestore();
}

void UndoHistory::beginAction() {
    pending_ = capture();
}

void UndoHistory::commitAction() {
    if (!pending_) return;
    undo_.push_back(std::move(*pending_));
    pending_.reset();
    redo_.clear();
    if (changed) changed();
}

bool UndoHistory::busy() const {
    // A card held by the pointer is the player's own action in progress.
    return !table_->mayUndo() || tree()->input().pointerHeld();
}

bool UndoHistory::mayUndo() const {
    return !undo_.empty() && !busy();
}

bool UndoHistory::mayRedo() const {
    return !redo_.empty() && !busy();
}

bool UndoHistory::undo() {
    if (!mayUndo()) return false;
    redo_.push_back(capture());
    restore(undo_.back());
    undo_.pop_back();
    pending_.reset();
    if (changed) changed();
    return true;
}

bool UndoHistory::redo() {
    if (!mayRedo()) return false;
    undo_.push_back(capture());
    restore(redo_.back());
    redo_.pop_back();
    pending_.reset();
    if (changed) changed();
    return true;
}

bool UndoHistory::backToDeal() {
    if (undo_.empty() || busy()) return false;
    restore(undo_.front());
    undo_.clear();
    redo_.clear();
    pending_.reset();
    if (changed) changed();
    return true;
}

void UndoHistory::setHistory(std::vector<TableState> undo, std::vector<TableState> redo) {
    undo_ = std::move(undo);
    redo_ = std::move(redo);
    pending_.reset();
}

bool UndoHistory::onKey(const engine::KeyPress& key) {
    using engine::Key;
    if (key.isLetter('z', true)) return undo(), true;
    if (key.isLetter('z', true, true) || key.isLetter('y', true)) return redo(), true;
    if (key.is(Key::F2) || key.isLetter('n', true)) {
        table_->newDeal();
        return true;
    }
    if (key.isLetter('r', true)) {
        table_->restartDeal();
        return true;
    }
    return false;
}

}  // namespace cards
