#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "games/cards/KeptGameStore.h"
#include "games/cards/TableState.h"

namespace cards {

// One thread that writes the kept games, so that the frame never waits for a disk flush. The
// frame hands a game over and returns; the writer writes it, each write one transaction,
// always the newest game handed over (those it had no time for are passed over). It starts
// with the first game handed over and ends a little after the last, and writes what is left
// before the program ends.
class KeptGameWriter {
  public:
    explicit KeptGameWriter(const std::string& file);
    ~KeptGameWriter();
    KeptGameWriter(const KeptGameWriter&) = delete;
    KeptGameWriter& operator=(const KeptGameWriter&) = delete;

    // The three below wait for what was handed over first.
    bool has(const std::string& game);
    std::optional<KeptGame> read(const std::string& game);
    std::size_t bytesWritten();

    // The first `undoSame` and `redoSame` rows of the histories are as they were at the last
    // hand-over: only the rows after them are copied.
    void write(const std::string& game, int mode, double clock, TableState table,
               const std::vector<TableState>& undo, const std::vector<TableState>& redo,
               std::size_t undoSame, std::size_t redoSame);
    void forget(const std::string& game);
    // Waits until everything handed over is in the file.
    void flush();

  private:
    // What the writer still has to write of a game.
    struct Due {
        KeptWrite next;
        bool queued = false;
        // A write failed: the next hand-over gives every row again.
        bool lost = false;
    };
    struct Job {
        std::string game;
        bool forget = false;
    };

    // Under mutex_.
    void startWriter();
    void run(std::stop_token stop);
    bool takeJob(const Job& job, KeptWrite& out);
    void waitIdle(std::unique_lock<std::mutex>& lock);

    std::mutex mutex_;
    std::condition_variable_any wake_;
    std::condition_variable idle_;
    KeptGameStore store_;  // the writer's while it is busy, else under mutex_
    std::map<std::string, Due> due_;
    std::deque<Job> jobs_;
    bool busy_ = false;
    bool running_ = false;
    std::jthread thread_;  // last: it ends (writing what is left) before the rest goes
};

}  // namespace cards
