/*
 * Keeps each game as one kept_game row plus numbered kept_history rows, where kind 0 is undo and
 * kind 1 is redo. Tables pass through encodeTable and decodeTable, and values are handed to the
 * statements as texts. A write replaces the game row and only the history from a given index on,
 * inside one transaction; a read gives the whole game or nothing. bytes_ grows only by committed
 * writes.
 */
#include "games/cards/KeptGameStore.h"

#include <sqlite3.h>

#include <charconv>

#include "engine/Diagnostics.h"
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

// What the file must hold for its rows to be read: a table of another shape is set aside.
const std::vector<engine::SqliteTable> kTables = {{"kept_game",
                                                   {{"game", "TEXT", false, 1},
                                                    {"version", "INTEGER", true, 0},
                                                    {"mode", "INTEGER", true, 0},
                                                    {"clock", "TEXT", true, 0},
                                                    {"tableau", "TEXT", true, 0}}},
                                                  {"kept_history",
                                                   {{"game", "TEXT", true, 1},
                                                    {"kind", "INTEGER", true, 2},
                                                    {"idx", "INTEGER", true, 3},
                                                    {"state", "TEXT", true, 0}}}};

// std::to_chars gives the shortest digits that std::from_chars reads back as the same double,
// whatever the locale, so the clock survives a save exactly; 32 characters hold any double in this
// form.
std::string text(double v) {
    char buf[32];
    const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, static_cast<std::size_t>(end - buf));
}

// A NULL column, for which SQLite returns a null pointer, becomes an empty string, since
// std::string cannot be built from null.
std::string column(sqlite3_stmt* s, int i) {
    const auto* text = sqlite3_column_text(s, i);
    return text ? reinterpret_cast<const char*>(text) : "";
}

}  // namespace

// where_ is declared before db_, so it is already constructed when openDataFile receives it; the
// other order would pass a string not yet alive.
KeptGameStore::KeptGameStore(const std::string& file)
    : db_(engine::openDataFile(file, kSchema, kTables, "saved game", where_)) {}

// Succeeds only on SQLITE_DONE, so it suits statements that return no rows.
bool KeptGameStore::exec(const char* sql, const std::vector<std::string>& params) {
    engine::SqliteStmt s = engine::prepareWithTexts(db_.get(), sql, params);
    return s && sqlite3_step(s.get()) == SQLITE_DONE;
}

bool KeptGameStore::has(const std::string& game) {
    engine::SqliteStmt s =
        engine::prepareWithTexts(db_.get(), "SELECT 1 FROM kept_game WHERE game = ?1", {game});
    return s && sqlite3_step(s.get()) == SQLITE_ROW;
}

std::optional<KeptGame> KeptGameStore::read(const std::string& game, bool& damaged) {
    damaged = false;
    engine::SqliteStmt s = engine::prepareWithTexts(
        db_.get(), "SELECT version, mode, clock, tableau FROM kept_game WHERE game = ?1", {game});
    if (!s || sqlite3_step(s.get()) != SQLITE_ROW) return std::nullopt;
    // From here a row exists, so each early return reports damage; only a complete read clears the
    // flag.
    damaged = true;
    if (sqlite3_column_int(s.get(), 0) != kVersion) return std::nullopt;
    KeptGame kept;
    kept.mode = sqlite3_column_int(s.get(), 1);
    const std::string clock = column(s.get(), 2);
    const auto [end, ec] = std::from_chars(clock.data(), clock.data() + clock.size(), kept.clock);
    // The number must fill the whole text: "12x" parses as 12 but stops at the x and is refused.
    if (ec != std::errc() || end != clock.data() + clock.size() || kept.clock < 0)
        return std::nullopt;
    auto table = decodeTable(column(s.get(), 3));
    if (!table) return std::nullopt;
    kept.table = std::move(*table);
    engine::SqliteStmt h = engine::prepareWithTexts(
        db_.get(), "SELECT kind, idx, state FROM kept_history WHERE game = ?1 ORDER BY kind, idx",
        {game});
    if (!h) return std::nullopt;
    while (sqlite3_step(h.get()) == SQLITE_ROW) {
        const int kind = sqlite3_column_int(h.get(), 0);
        auto& list = kind == 0 ? kept.undo : kept.redo;
        // Rows come sorted by idx, so each must equal the count read so far: after 0 and 1, an idx
        // of 3 meets a size of 2. An unknown kind is refused here before anything reaches the
        // list.
        if ((kind != 0 && kind != 1) ||
            sqlite3_column_int(h.get(), 1) != static_cast<int>(list.size()))
            return std::nullopt;  // a gap: part of the history is missing
        auto state = decodeTable(column(h.get(), 2));
        if (!state) return std::nullopt;
        list.push_back(std::move(*state));
    }
    damaged = false;
    return kept;
}

bool KeptGameStore::write(const KeptWrite& w) {
    const std::string table = encodeTable(*w.table);
    exec("BEGIN IMMEDIATE");
    bool ok = exec(
        "INSERT INTO kept_game(game, version, mode, clock, tableau) VALUES(?1, ?2, ?3, ?4, ?5)"
        " ON CONFLICT(game) DO UPDATE SET version = ?2, mode = ?3, clock = ?4, tableau = ?5",
        {w.game, std::to_string(kVersion), std::to_string(w.mode), text(w.clock), table});
    std::size_t bytes = table.size();
    if (ok && w.fresh) ok = exec("DELETE FROM kept_history WHERE game = ?1", {w.game});
    for (int kind = 0; kind < 2 && ok; ++kind) {
        const std::string kindText = std::to_string(kind);
        // With from at 3 and two new rows, rows 3 and up are deleted first, then 3 and 4 inserted;
        // a leftover row would break the primary key and fail the write.
        if (!w.fresh)
            ok = exec("DELETE FROM kept_history WHERE game = ?1 AND kind = ?2 AND idx >= ?3",
                      {w.game, kindText, std::to_string(w.from[kind])});
        for (std::size_t i = 0; ok && i < w.rows[kind].size(); ++i) {
            const std::string state = encodeTable(w.rows[kind][i]);
            bytes += state.size();
            ok = exec("INSERT INTO kept_history(game, kind, idx, state) VALUES(?1, ?2, ?3, ?4)",
                      {w.game, kindText, std::to_string(w.from[kind] + i), state});
        }
    }
    if (ok && exec("COMMIT")) {
        bytes_ += bytes;
        return true;
    }
    exec("ROLLBACK");
    engine::diagnostic("saved game: could not keep the game in " + where_);
    return false;
}

void KeptGameStore::forget(const std::string& game) {
    // One transaction, so the history rows go together with the game row.
    exec("BEGIN IMMEDIATE");
    exec("DELETE FROM kept_game WHERE game = ?1", {game});
    exec("DELETE FROM kept_history WHERE game = ?1", {game});
    exec("COMMIT");
}

}  // namespace cards
