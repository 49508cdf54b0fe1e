#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "games/cards/TableState.h"

namespace engine {
class SceneTree;
}

namespace cards {

// A game in progress as kept between runs: its mode, clock, table and both histories.
struct KeptGame {
    int mode = 0;
    double clock = 0;
    TableState table;
    std::vector<TableState> undo;
    std::vector<TableState> redo;
};

// The games in progress, one per game, in a SQLite file of their own beside the preferences
// ("saved-game.sqlite"; in memory when the preferences are). Every write is one transaction,
// durable when it returns, so a kill loses at most the action in flight. It lives under the
// persistent root, so a table and the menus share it.
class KeptGames : public engine::ComponentOf<KeptGames> {
  public:
    class Store;
    static constexpr const char* kFileName = "saved-game.sqlite";

    // The program's store, opened the first time it is asked for.
    static KeptGames& of(engine::SceneTree& tree);

    bool has(const std::string& game) const;
    // The kept game, or empty. One written by an older program or damaged is forgotten with
    // one line, never half read.
    std::optional<KeptGame> read(const std::string& game);
    // After a player action, an undo or a redo: the table, the clock and the history rows that
    // changed since the last write.
    void write(const std::string& game, int mode, double clock, const TableState& table,
               const std::vector<TableState>& undo, const std::vector<TableState>& redo);
    // The clock alone, when the table is left.
    void writeClock(const std::string& game, double clock);
    // A won or abandoned game is no longer kept.
    void forget(const std::string& game);

    // "Continue" asks the next table of `game` to open the kept game instead of dealing.
    void requestResume(const std::string& game) { resume_ = game; }
    // True once for the game asked for.
    bool takeResume(const std::string& game);

    // Bytes of table text written so far, for the benchmarks.
    std::size_t bytesWritten() const;

  private:
    std::shared_ptr<Store> store_;
    std::string resume_;
};

}  // namespace cards
