#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "games/cards/KeptGameStore.h"
#include "games/cards/TableState.h"

namespace engine {
class SceneTree;
}

namespace cards {

class KeptGameWriter;

// The games in progress, one per game, in a SQLite file of their own beside the preferences
// ("saved-game.sqlite"; in memory when the preferences are). Every write is one transaction,
// made durable by a writer thread of its own (a disk flush is too long for a frame), so a kill
// loses at most the action in flight; what is handed over is written before the program ends.
// It lives under the persistent root, so a table and the menus share it.
class KeptGames : public engine::ComponentOf<KeptGames> {
  public:
    static constexpr const char* kFileName = "saved-game.sqlite";

    // The program's store, opened the first time it is asked for.
    static KeptGames& of(engine::SceneTree& tree);
    // Waits for the writes of the program's store, when it is open.
    static void settle(engine::SceneTree& tree);

    bool has(const std::string& game) const;
    // The kept game, or empty. One written by an older program or damaged is forgotten with
    // one line, never half read.
    std::optional<KeptGame> read(const std::string& game);
    // After a player action, an undo or a redo: the table, the clock and both histories, of
    // which the first `undoSame` and `redoSame` rows are as they were at the last write.
    void write(const std::string& game, int mode, double clock, TableState table,
               const std::vector<TableState>& undo, const std::vector<TableState>& redo,
               std::size_t undoSame = 0, std::size_t redoSame = 0);
    // A won or abandoned game is no longer kept.
    void forget(const std::string& game);
    // Waits until every write handed over is durable.
    void flush();

    // "Continue" asks the next table of `game` to open the kept game instead of dealing.
    void requestResume(const std::string& game) { resume_ = game; }
    // True once for the game asked for.
    bool takeResume(const std::string& game);

    // Bytes of table text written to the file so far, for the benchmarks.
    std::size_t bytesWritten() const;

  private:
    std::shared_ptr<KeptGameWriter> writer_;
    std::string resume_;
};

}  // namespace cards
