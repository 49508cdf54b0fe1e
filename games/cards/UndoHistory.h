#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/Component.h"
#include "engine/InputHandlers.h"
#include "games/cards/TableState.h"

namespace engine {
class SceneTree;
}

namespace cards {

class UndoTable;

// Unlimited undo and redo back to the deal, for any table: the table is captured before each
// player action and laid again on undo. One undo takes back the action with everything it set
// off (automatic moves, turned cards, points), but never the clock. It also hears the table's
// keys: Ctrl+Z, Ctrl+Shift+Z and Ctrl+Y, F2 and Ctrl+N (a new deal), Ctrl+R (this deal again).
class UndoHistory : public engine::ComponentOf<UndoHistory>, public engine::KeyHandler {
  public:
    explicit UndoHistory(UndoTable& table) : table_(&table) {}

    // The history of the table on screen, if there is one.
    static UndoHistory* find(engine::SceneTree& tree);

    // The table as it stands now, every card where it is going.
    TableState capture() const;
    // Lays the table as `state` says.
    void restore(const TableState& state);

    // A player action is about to begin: the table is captured as it stands.
    void beginAction();
    // The action began with beginAction has changed the table: it can be undone, and what
    // was undone can no longer be redone.
    void commitAction();
    // Both at once, for an action known to change the table.
    void recordAction() {
        beginAction();
        commitAction();
    }

    bool mayUndo() const;
    bool mayRedo() const;
    // False, changing nothing, when refused.
    bool undo();
    bool redo();
    // The table as it was dealt; false when nothing was played yet.
    bool backToDeal();

    std::size_t undoCount() const { return undo_.size(); }
    std::size_t redoCount() const { return redo_.size(); }
    const std::vector<TableState>& undoStates() const { return undo_; }
    const std::vector<TableState>& redoStates() const { return redo_; }
    // Both histories at once, for a game brought back from the store.
    void setHistory(std::vector<TableState> undo, std::vector<TableState> redo);

    // After every change of history (an action, an undo, a redo).
    std::function<void()> changed;

    bool onKey(const engine::KeyPress& key) override;

  private:
    bool busy() const;

    UndoTable* table_;
    std::vector<TableState> undo_;
    std::vector<TableState> redo_;
    std::optional<TableState> pending_;
};

}  // namespace cards
