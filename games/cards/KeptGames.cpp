#include "games/cards/KeptGames.h"

#include <sqlite3.h>

#include <charconv>

#include "engine/Diagnostics.h"
#include "engine/Node.h"
#include "engine/SceneTree.h"
#include "engine/SqliteFile.h"
#include "engine/prefs/Prefs.h"
#include "games/cards/TableText.h"

namespace cards {

namespace {

// The version of what is written; a row of another is refused.
constexpr int kVersion = 1;

constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS kept_game(game TEXT PRIMARY KEY, version INTEGER NOT NULL,"
    " mode INTEGER NOT NULL, clock TEXT NOT NULL, tableau TEXT NOT NULL);"
    "CREATE TABLE IF NOT EXISTS kept_history(game TEXT NOT NULL, kind INTEGER NOT NULL,"
    " idx INTEGER NOT NULL, state TEXT NOT NULL, PRIMARY KEY(game, kind, idx));";

std::string text(double v) {
    char buf[32];
    const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, static_cast<std::size_t>(end - buf));
}

std::string column(sqlite3_stmt* s, int i) {
    const auto* text = sqlite3_column_text(s, i);
    return text ? reinterpret_cast<const char*>(text) : "";
}

}  // namespace

class KeptGames::Store {
  public:
    explicit Store(const std::string& file)
        : db_(engine::openDataFile(file, kSchema, {}, "saved game", where_)) {}

    bool exec(const char* sql, const std::vector<std::string>& params = {}) {
        engine::SqliteStmt s = engine::prepareWithTexts(db_.get(), sql, params);
        return s && sqlite3_step(s.get()) == SQLITE_DONE;
    }

    bool has(const std::string& game) {
        engine::SqliteStmt s =
            engine::prepareWithTexts(db_.get(), "SELECT 1 FROM kept_game WHERE game = ?1", {game});
        return s && sqlite3_step(s.get()) == SQLITE_ROW;
    }

    std::optional<KeptGame> read(const std::string& game, bool& damaged) {
        damaged = false;
        engine::SqliteStmt s = engine::prepareWithTexts(
            db_.get(), "SELECT version, mode, clock, tableau FROM kept_game WHERE game = ?1",
            {game});
        if (!s || sqlite3_step(s.get()) != SQLITE_ROW) return std::nullopt;
        damaged = true;
        if (sqlite3_column_int(s.get(), 0) != kVersion) return std::nullopt;
        KeptGame kept;
        kept.mode = sqlite3_column_int(s.get(), 1);
        const std::string clock = column(s.get(), 2);
        const auto [end, ec] =
            std::from_chars(clock.data(), clock.data() + clock.size(), kept.clock);
        if (ec != std::errc() || end != clock.data() + clock.size() || kept.clock < 0)
            return std::nullopt;
        auto table = decodeTable(column(s.get(), 3));
        if (!table) return std::nullopt;
        kept.table = std::move(*table);
        engine::SqliteStmt h = engine::prepareWithTexts(
            db_.get(),
            "SELECT kind, idx, state FROM kept_history WHERE game = ?1 ORDER BY kind, idx", {game});
        if (!h) return std::nullopt;
        while (sqlite3_step(h.get()) == SQLITE_ROW) {
            const int kind = sqlite3_column_int(h.get(), 0);
            auto& list = kind == 0 ? kept.undo : kept.redo;
            if ((kind != 0 && kind != 1) ||
                sqlite3_column_int(h.get(), 1) != static_cast<int>(list.size()))
                return std::nullopt;  // a gap: part of the history is missing
            auto state = decodeTable(column(h.get(), 2));
            if (!state) return std::nullopt;
            list.push_back(std::move(*state));
        }
        damaged = false;
        stored_[game] = {kept.undo.size(), kept.redo.size()};
        return kept;
    }

    void write(const std::string& game, int mode, double clock, const TableState& now,
               const std::vector<TableState>& undo, const std::vector<TableState>& redo) {
        const std::string table = encodeTable(now);
        exec("BEGIN IMMEDIATE");
        bool ok = exec(
            "INSERT INTO kept_game(game, version, mode, clock, tableau) VALUES(?1, ?2, ?3, ?4, ?5)"
            " ON CONFLICT(game) DO UPDATE SET version = ?2, mode = ?3, clock = ?4, tableau = ?5",
            {game, std::to_string(kVersion), std::to_string(mode), text(clock), table});
        bytes_ += table.size();
        // Only the tops of the histories change between two writes; a game not read or written
        // before in this run has its rows written afresh.
        auto known = stored_.find(game);
        if (known == stored_.end()) {
            ok = ok && exec("DELETE FROM kept_history WHERE game = ?1", {game});
            known = stored_.emplace(game, std::pair<std::size_t, std::size_t>{0, 0}).first;
        }
        const std::vector<TableState>* lists[2] = {&undo, &redo};
        std::size_t* counts[2] = {&known->second.first, &known->second.second};
        for (int kind = 0; kind < 2 && ok; ++kind) {
            const auto& list = *lists[kind];
            std::size_t& count = *counts[kind];
            if (list.size() < count)
                ok = exec("DELETE FROM kept_history WHERE game = ?1 AND kind = ?2 AND idx >= ?3",
                          {game, std::to_string(kind), std::to_string(list.size())});
            for (std::size_t i = std::min(count, list.size()); ok && i < list.size(); ++i) {
                const std::string state = encodeTable(list[i]);
                bytes_ += state.size();
                ok = exec(
                    "INSERT OR REPLACE INTO kept_history(game, kind, idx, state)"
                    " VALUES(?1, ?2, ?3, ?4)",
                    {game, std::to_string(kind), std::to_string(i), state});
            }
            count = list.size();
        }
        if (ok && exec("COMMIT")) return;
        exec("ROLLBACK");
        stored_.erase(game);  // written afresh next time
        engine::diagnostic("saved game: could not keep the game in " + where_);
    }

    void writeClock(const std::string& game, double clock) {
        exec("UPDATE kept_game SET clock = ?2 WHERE game = ?1", {game, text(clock)});
    }

    void forget(const std::string& game) {
        exec("BEGIN IMMEDIATE");
        exec("DELETE FROM kept_game WHERE game = ?1", {game});
        exec("DELETE FROM kept_history WHERE game = ?1", {game});
        exec("COMMIT");
        stored_.erase(game);
    }

    std::size_t bytes() const { return bytes_; }

  private:
    std::string where_;
    engine::SqliteDb db_;
    std::map<std::string, std::pair<std::size_t, std::size_t>> stored_;  // undo, redo rows
    std::size_t bytes_ = 0;
};

KeptGames& KeptGames::of(engine::SceneTree& tree) {
    engine::Node& root = tree.persistentRoot();
    for (engine::Node* n : root.children())
        if (auto* kept = n->getComponent<KeptGames>()) return *kept;
    auto& kept = root.createChild("KeptGames").addComponent<KeptGames>();
    const auto& prefsFile = tree.services().prefs().filePath();
    kept.store_ =
        std::make_shared<Store>(prefsFile.empty() ? std::string(":memory:")
                                                  : (prefsFile.parent_path() / kFileName).string());
    return kept;
}

bool KeptGames::has(const std::string& game) const {
    return store_ && store_->has(game);
}

std::optional<KeptGame> KeptGames::read(const std::string& game) {
    if (!store_) return std::nullopt;
    bool damaged = false;
    auto kept = store_->read(game, damaged);
    if (damaged) {
        engine::diagnostic("saved game: the kept " + game +
                           " game was written by another version or is damaged; dealing anew");
        store_->forget(game);
    }
    return kept;
}

void KeptGames::write(const std::string& game, int mode, double clock, const TableState& table,
                      const std::vector<TableState>& undo, const std::vector<TableState>& redo) {
    if (store_) store_->write(game, mode, clock, table, undo, redo);
}

void KeptGames::writeClock(const std::string& game, double clock) {
    if (store_) store_->writeClock(game, clock);
}

void KeptGames::forget(const std::string& game) {
    if (store_) store_->forget(game);
}

bool KeptGames::takeResume(const std::string& game) {
    if (resume_ != game) return false;
    resume_.clear();
    return true;
}

std::size_t KeptGames::bytesWritten() const {
    return store_ ? store_->bytes() : 0;
}

}  // namespace cards
