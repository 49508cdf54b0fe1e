#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/InputHandlers.h"
#include "games/cards/KeptGames.h"
#include "games/cards/Statistics.h"
#include "games/cards/TableState.h"

namespace engine {
class SceneTree;
}

namespace cards {

struct TableBase;
class UndoTable;

// Unlimited undo and redo back to the deal, for any table: the table is captured before each
// player action and laid again on undo. One undo takes back the action with everything it set
// off (automatic moves, turned cards, points), but never the clock. It also hears the table's
// keys: Ctrl+Z, Ctrl+Shift+Z and Ctrl+Y, F2 and Ctrl+N (a new deal), Ctrl+R (this deal again).
class UndoHistory : public engine::ComponentOf<UndoHistory>, public engine::KeyHandler {
  public:
    UndoHistory(UndoTable& table, TableBase& base) : table_(&table), base_(&base) {}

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
    // Whether newDeal would be taken now.
    bool mayDealAnew() const;
    // False, changing nothing, when refused.
    bool undo();
    bool redo();
    // The table as it was dealt; false when nothing was played yet.
    bool backToDeal();
    // A new deal (F2, Ctrl+N, the table's button); false, changing nothing, while dealing,
    // finishing on its own or after the end. A game touched by the player counts as played
    // and lost.
    bool newDeal();
    // The same deal from its start, the clock from zero (Ctrl+R, the table's button); false,
    // changing nothing, when refused as undo is or nothing was played. The game given up
    // counts as played and lost.
    bool restartDeal();
    // Whether the player made any action in this game (undone ones too).
    bool touched() const { return !undo_.empty() || !redo_.empty(); }
    // What a win in this game changes in its statistics, to be written with its records.
    Statistics::Entries wonStatistics(int points, int moves, int seconds) const;

    std::size_t undoCount() const { return undo_.size(); }
    std::size_t redoCount() const { return redo_.size(); }
    const std::vector<TableState>& undoStates() const { return undo_; }
    const std::vector<TableState>& redoStates() const { return redo_; }
    // Both histories at once, for a game brought back from the store.
    void setHistory(std::vector<TableState> undo, std::vector<TableState> redo);

    // After every change of history (an action, an undo, a redo).
    std::function<void()> changed;

    // Keeps the game in `kept` under `game` after every change of history, so that it can be
    // opened again after the program ends or is killed; `clock` reads the table's clock.
    void keepIn(KeptGames& kept, std::string game, int mode, std::function<double()> clock);
    // keepIn the program's store, and the kept game of `game` when "Continue" asked for it
    // and it was written in this mode; otherwise the kept game is dropped and empty returned:
    // the table deals anew.
    std::optional<KeptGame> openKept(std::string game, int mode, std::function<double()> clock);
    // Writes the whole game now (the deal done, the table left).
    void keepNow();
    // The table changed by itself (cards rising, a suit leaving): kept once it is at rest.
    void markChanged() { dirty_ = kept_ != nullptr; }
    // No card moves or turns, nothing is held, and the table runs no move of its own.
    bool atRest() const;
    // The game ended or was abandoned: nothing is kept any more.
    void forgetKept();
    // Lays a kept game's table and takes its histories; false, changing nothing, when the
    // game does not fit this table (another game's, or damaged).
    bool resume(const KeptGame& game);

    bool onKey(const engine::KeyPress& key) override;

  protected:
    void started() override;
    // A change is kept once the table is at rest: never a table halfway through a move.
    void frame() override;
    // The table left (back key, window closed): the game is kept as it stands.
    void hidden() override { keepNow(); }

  private:
    bool busy() const;
    bool fits(const TableState& state) const;
    // Counts a touched game as played and lost.
    void countAbandoned(int mode);

    UndoTable* table_;
    TableBase* base_;
    std::vector<TableState> undo_;
    std::vector<TableState> redo_;
    std::optional<TableState> pending_;
    KeptGames* kept_ = nullptr;
    std::string game_;
    int mode_ = 0;
    std::function<double()> clock_;
    bool dirty_ = false;
    // Leading rows of each history unchanged since the game was last handed to the store.
    std::size_t undoSame_ = 0;
    std::size_t redoSame_ = 0;
};

}  // namespace cards
