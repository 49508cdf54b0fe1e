#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/SqliteFile.h"
#include "games/cards/TableState.h"

namespace cards {

// A game in progress as kept between runs: its mode, clock, table and both histories.
struct KeptGame {
    int mode = 0;
    double clock = 0;
    TableState table;
    std::vector<TableState> undo;
    std::vector<TableState> redo;
};

// One write of a kept game: the table, and of each history (undo, redo) the rows from `from`
// on; the rows before `from` stand in the file as they are.
struct KeptWrite {
    std::string game;
    int mode = 0;
    double clock = 0;
    std::shared_ptr<const TableState> table;
    // The file holds none of this game's history rows as they are: all are written afresh.
    bool fresh = true;
    std::size_t from[2] = {0, 0};
    std::vector<TableState> rows[2];
};

// The SQLite file of the games in progress, one row per game and one per history state. Not
// shared between threads: its owner keeps it to one at a time.
class KeptGameStore {
  public:
    explicit KeptGameStore(const std::string& file);

    bool has(const std::string& game);
    // The kept game, or empty; `damaged` when a row is there but cannot be read as a whole.
    std::optional<KeptGame> read(const std::string& game, bool& damaged);
    // One transaction, durable when it returns; false (rolled back, said in one line) when it
    // could not be written.
    bool write(const KeptWrite& w);
    void forget(const std::string& game);

    // Bytes of table text written so far.
    std::size_t bytes() const { return bytes_; }

  private:
    bool exec(const char* sql, const std::vector<std::string>& params = {});

    std::string where_;
    engine::SqliteDb db_;
    std::size_t bytes_ = 0;
};

}  // namespace cards
