/*
 * Keeps snapshots of the whole table for undo and redo, answers the keys for undoing and dealing,
 * and keeps the running game in a store so it can be resumed. beginAction takes a snapshot and
 * commitAction puts it on the undo list; undo and redo then exchange the present table for the
 * last entry of a list. Once keepIn has connected the store, each such change sets a dirty mark,
 * and a later frame writes the game when the table is at rest.
 */
#include "games/cards/UndoHistory.h"

#include <algorithm>

#include "engine/Diagnostics.h"
#include "engine/Input.h"
#include "engine/Node.h"
#include "engine/SceneTree.h"
#include "engine/ui/Text.h"
#include "games/cards/ClockText.h"
#include "games/cards/Flip.h"
#include "games/cards/Glide.h"
#include "games/cards/KeptGames.h"
#include "games/cards/TableBase.h"
#include "games/cards/UndoTable.h"

namespace cards {

// The walk goes on after a match, so the check on `found` is what makes the first live history in
// draw order win.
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
    // Nodes are matched by index, so keptNodes() must give the same nodes in the same order as at
    // capture.
    const auto nodes = table_->keptNodes();
    for (std::size_t i = 0; i < nodes.size() && i < state.nodes.size(); ++i)
        restoreNode(*nodes[i], state.nodes[i]);
    table_->restoreExtra(state.extra);
    table_->afterRestore();
}

// A second call replaces the pending snapshot, so an action that changed nothing and was not
// committed leaves no trace in the undo list.
void UndoHistory::beginAction() {
    pending_ = capture();
}

void UndoHistory::commitAction() {
    if (!pending_) return;
    undo_.push_back(std::move(*pending_));
    pending_.reset();
    // The undone states followed from a table that play has now left, so they can no longer be
    // redone.
    redo_.clear();
    redoSame_ = 0;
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
    // The present table is captured before restore overwrites it; redo needs it.
    redo_.push_back(capture());
    restore(undo_.back());
    undo_.pop_back();
    // undoSame_ counts the entries from the front that stand as last written. With 5 written, an
    // undo leaves 4 and lowers it to 4; a new action makes 5 entries again, but the count stays 4,
    // which marks the fifth as new.
    undoSame_ = std::min(undoSame_, undo_.size());
    pending_.reset();
    if (changed) changed();
    return true;
}

bool UndoHistory::redo() {
    if (!mayRedo()) return false;
    undo_.push_back(capture());
    restore(redo_.back());
    redo_.pop_back();
    redoSame_ = std::min(redoSame_, redo_.size());
    pending_.reset();
    if (changed) changed();
    return true;
}

// Goes to the oldest snapshot in one step and empties both lists, so this cannot itself be undone.
bool UndoHistory::backToDeal() {
    if (undo_.empty() || busy()) return false;
    restore(undo_.front());
    undo_.clear();
    redo_.clear();
    undoSame_ = redoSame_ = 0;
    pending_.reset();
    if (changed) changed();
    return true;
}

void UndoHistory::setHistory(std::vector<TableState> undo, std::vector<TableState> redo) {
    undo_ = std::move(undo);
    redo_ = std::move(redo);
    undoSame_ = redoSame_ = 0;
    pending_.reset();
}

// A matching key counts as handled even when the table refuses the action.
bool UndoHistory::onKey(const engine::KeyPress& key) {
    using engine::Key;
    if (key.isLetter('z', true)) return undo(), true;
    if (key.isLetter('z', true, true) || key.isLetter('y', true)) return redo(), true;
    if (key.is(Key::F2) || key.isLetter('n', true)) return newDeal(), true;
    if (key.isLetter('r', true)) return restartDeal(), true;
    return false;
}

void UndoHistory::countAbandoned(int mode) {
    if (!game_.empty()) Statistics::abandoned(tree()->services().prefs(), game_, mode);
}

bool UndoHistory::mayDealAnew() const {
    // Refused as undo is: a game finishing on its own is as good as won.
    return base_->isTimeGo && table_->mayUndo();
}

bool UndoHistory::newDeal() {
    if (!mayDealAnew()) return false;
    if (touched()) {
        // Forgotten before it is counted: a kill between the two never counts it twice.
        forgetKept();
        countAbandoned(mode_);
    }
    table_->dealAnew();
    return true;
}

bool UndoHistory::restartDeal() {
    if (undo_.empty() || busy()) return false;
    // Only the stored game goes. forgetKept would also let go of the store, and keepNow below
    // would then write nothing.
    if (kept_) kept_->forget(game_);
    countAbandoned(mode_);
    backToDeal();
    // Clock and penalty are reset before keepNow, which writes the table as it finds it.
    base_->timer = 0;
    table_->resetPenalty();
    if (base_->textTemps) base_->textTemps->setText(clockText(0));
    // The deal as it starts again, kept at once.
    keepNow();
    return true;
}

Statistics::Entries UndoHistory::wonStatistics(int points, int moves, int seconds) const {
    if (game_.empty()) return {};
    return Statistics::won(tree()->services().prefs(), game_, mode_, points, moves, seconds);
}

}  // namespace cards

namespace cards {

// `kept` is held by pointer and must outlive its use here. `changed` only sets a mark, because
// cards may still be moving when an action is committed.
void UndoHistory::keepIn(KeptGames& kept, std::string game, int mode,
                         std::function<double()> clock) {
    kept_ = &kept;
    game_ = std::move(game);
    mode_ = mode;
    clock_ = std::move(clock);
    undoSame_ = redoSame_ = 0;
    changed = [this] { dirty_ = true; };
}

std::optional<KeptGame> UndoHistory::openKept(std::string game, int mode,
                                              std::function<double()> clock) {
    KeptGames& kept = KeptGames::of(*tree());
    const bool asked = kept.takeResume(game);
    std::optional<KeptGame> found;
    if (asked || kept.has(game)) found = kept.read(game);
    // Resuming needs a request, a readable game and the same mode. Otherwise the stored game is
    // forgotten, and counted as abandoned under its own mode, not the new one, if its undo or redo
    // list holds anything.
    const bool resumes = asked && found && found->mode == mode;
    keepIn(kept, std::move(game), mode, std::move(clock));
    if (resumes) return found;
    kept.forget(game_);
    // A kept game dealt over (a mode button, a deal asked for) was given up.
    if (found && (!found->undo.empty() || !found->redo.empty())) countAbandoned(found->mode);
    return std::nullopt;
}

void UndoHistory::started() {
    // Frames run anyway while cards move; an idle table needs none of its own.
    setPassiveFrameSteps(true);
}

// Looks through every node below the holders and the flight layer, not just the cards, for a glide
// or a turn still running.
bool UndoHistory::atRest() const {
    if (!table_->settled() || tree()->input().pointerHeld()) return false;
    std::vector<engine::Node*> stack = table_->cardHolders();
    if (engine::Node* layer = table_->flightLayer()) stack.push_back(layer);
    while (!stack.empty()) {
        engine::Node* n = stack.back();
        stack.pop_back();
        if (n->getComponent<Glide>() || n->getComponent<Flip>()) return false;
        for (engine::Node* c : n->children()) stack.push_back(c);
    }
    return true;
}

// The mark stays set until the table rests, so several quick changes end in one write.
void UndoHistory::frame() {
    if (dirty_ && atRest()) keepNow();
}

void UndoHistory::keepNow() {
    // Cleared even when the next line refuses to write; another try then waits for the next
    // change.
    dirty_ = false;
    if (!kept_ || !table_->mayUndo()) return;
    kept_->write(game_, mode_, clock_ ? clock_() : 0, capture(), undo_, redo_, undoSame_,
                 redoSame_);
    undoSame_ = undo_.size();
    redoSame_ = redo_.size();
}

// With `changed` gone, later moves no longer mark the game for writing. game_ stays, as newDeal
// still counts under it afterwards.
void UndoHistory::forgetKept() {
    if (kept_) kept_->forget(game_);
    kept_ = nullptr;
    changed = nullptr;
}

// Compares counts only, not names: a state from a table of another shape, or one without a single
// card, does not fit.
bool UndoHistory::fits(const TableState& state) const {
    std::size_t cards = 0;
    for (const HolderState& h : state.holders) cards += h.cards.size();
    // Every card of the table somewhere (Spider's undealt ones are in the game's values).
    return state.holders.size() == table_->cardHolders().size() &&
           state.nodes.size() == table_->keptNodes().size() &&
           state.extra.size() == table_->saveExtra().size() && cards > 0;
}

// Every snapshot is checked before the first node is touched, so a refusal leaves the table as it
// was.
bool UndoHistory::resume(const KeptGame& game) {
    if (!fits(game.table)) return false;
    for (const auto* list : {&game.undo, &game.redo})
        for (const TableState& s : *list)
            if (!fits(s)) return false;
    restore(game.table);
    // setHistory sets both counts to 0, so they are raised only after it; the next write then
    // takes all these entries as already stored.
    setHistory(game.undo, game.redo);
    // As the store read them.
    undoSame_ = undo_.size();
    redoSame_ = redo_.size();
    return true;
}

}  // namespace cards
