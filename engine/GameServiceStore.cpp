/*
 * Keeps a player name, leaderboard scores and achievement progress in one SQLite database. The
 * constructor opens the given file, or a database in memory when that fails, and creates the
 * tables, so the other methods can rely on an open connection. Reads go through `rows` and writes
 * through `exec`; both bind values as text. A statement SQLite cannot prepare leaves a diagnostic
 * line instead of throwing.
 */
#include "engine/GameServiceStore.h"

#include <sqlite3.h>

#include <stdexcept>

#include "engine/Diagnostics.h"

namespace engine {

namespace {
// Runs on every open, hence IF NOT EXISTS. AUTOINCREMENT never reuses a number, so a higher `seq`
// always means a later score; `topScores` depends on that.
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS player (name TEXT NOT NULL);"
    "CREATE TABLE IF NOT EXISTS scores (seq INTEGER PRIMARY KEY AUTOINCREMENT, "
    "leaderboard TEXT NOT NULL, score INTEGER NOT NULL, player TEXT NOT NULL, date TEXT NOT NULL);"
    "CREATE INDEX IF NOT EXISTS scores_by_board ON scores (leaderboard, score);"
    "CREATE TABLE IF NOT EXISTS achievements (id TEXT PRIMARY KEY NOT NULL, "
    "steps INTEGER NOT NULL, unlocked TEXT NOT NULL);";

constexpr int kBusyTimeoutMs = 1000;

struct Finalize {
    void operator()(sqlite3_stmt* s) const { sqlite3_finalize(s); }
};
using Stmt = std::unique_ptr<sqlite3_stmt, Finalize>;
}  // namespace

void GameServiceStore::Close::operator()(sqlite3* db) const {
    sqlite3_close_v2(db);
}

GameServiceStore::GameServiceStore(const std::string& filename) : where_(filename) {
    if (openFile(filename)) return;
    diagnostic("game service: " + filename + " cannot be used; its data lives in memory");
    // Later diagnostics name the database really in use.
    where_ = ":memory:";
    if (!openFile(where_)) throw std::runtime_error("game service: no SQLite in memory");
}

GameServiceStore::~GameServiceStore() = default;

bool GameServiceStore::openFile(const std::string& filename) {
    sqlite3* raw = nullptr;
    const int rc = sqlite3_open_v2(filename.c_str(), &raw,
                                   SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // SQLite usually hands back a handle even when opening fails, so it is owned before the result
    // is checked and gets closed either way.
    db_.reset(raw);
    if (rc != SQLITE_OK) return false;
    // Set before the first statements, so the journal switch and the schema also wait for another
    // connection's lock.
    sqlite3_busy_timeout(raw, kBusyTimeoutMs);
    if (filename != ":memory:") {
        auto mode = rows("PRAGMA journal_mode = WAL", {});
        if (mode.empty() || mode[0].empty() || mode[0][0] != "wal")
            diagnostic("game service: " + filename + " could not switch to WAL journal mode");
    }
    // Opening is lazy: a file that is no database may fail only here, and returning false then
    // sends the constructor to memory.
    if (sqlite3_exec(raw, kSchema, nullptr, nullptr, nullptr) != SQLITE_OK) {
        db_.reset();
        return false;
    }
    return true;
}

bool GameServiceStore::exec(const std::string& sql, const std::vector<std::string>& params) const {
    sqlite3_stmt* raw = nullptr;
    bool ok = sqlite3_prepare_v2(db_.get(), sql.c_str(), -1, &raw, nullptr) == SQLITE_OK;
    Stmt stmt(raw);
    // SQL parameters count from 1, so `params[0]` fills ?1.
    for (std::size_t i = 0; ok && i < params.size(); ++i)
        ok = sqlite3_bind_text(raw, static_cast<int>(i + 1), params[i].c_str(), -1,
                               SQLITE_TRANSIENT) == SQLITE_OK;
    // Only SQLITE_DONE is success, so a statement that yields a row counts as failed here; those
    // belong in `rows`.
    if (ok) ok = sqlite3_step(raw) == SQLITE_DONE;
    if (!ok) diagnostic("game service: " + where_ + ": " + sqlite3_errmsg(db_.get()));
    return ok;
}

std::vector<std::vector<std::string>> GameServiceStore::rows(
    const std::string& sql, const std::vector<std::string>& params) const {
    std::vector<std::vector<std::string>> out;
    sqlite3_stmt* raw = nullptr;
    if (sqlite3_prepare_v2(db_.get(), sql.c_str(), -1, &raw, nullptr) != SQLITE_OK) {
        diagnostic("game service: " + where_ + ": " + sqlite3_errmsg(db_.get()));
        return out;
    }
    Stmt stmt(raw);
    for (std::size_t i = 0; i < params.size(); ++i)
        sqlite3_bind_text(raw, static_cast<int>(i + 1), params[i].c_str(), -1, SQLITE_TRANSIENT);
    while (sqlite3_step(raw) == SQLITE_ROW) {
        std::vector<std::string>& row = out.emplace_back();
        for (int c = 0; c < sqlite3_column_count(raw); ++c) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(raw, c));
            // An SQL NULL arrives as a null pointer and is kept as an empty string.
            row.emplace_back(text ? text : "");
        }
    }
    return out;
}

std::string GameServiceStore::playerName() const {
    auto r = rows("SELECT name FROM player LIMIT 1", {});
    return r.empty() ? std::string() : r[0][0];
}

void GameServiceStore::setPlayerName(const std::string& name) {
    // Clearing first keeps at most one name, the one `playerName` reads.
    exec("DELETE FROM player");
    exec("INSERT INTO player (name) VALUES (?1)", {name});
}

void GameServiceStore::addScore(const std::string& leaderboard, std::int64_t score,
                                const std::string& player, const std::string& date) {
    exec(
        "INSERT INTO scores (leaderboard, score, player, date) VALUES (?1, CAST(?2 AS INTEGER), "
        "?3, ?4)",
        {leaderboard, std::to_string(score), player, date});
}

std::vector<GameScore> GameServiceStore::topScores(const std::string& leaderboard, int count,
                                                   const std::string& player) const {
    // MAX over no scores still gives one row, holding NULL, so `latestSeq` ends up empty and no
    // entry is flagged.
    const auto latest = rows("SELECT MAX(seq) FROM scores WHERE leaderboard = ?1 AND player = ?2",
                             {leaderboard, player});
    const std::string latestSeq = latest.empty() ? "" : latest[0][0];
    std::vector<GameScore> out;
    // Equal scores rank the earlier one first. If a player scores 50 and then 30, both are listed
    // but only the 30 is flagged as the latest; with a count of 1, nothing is.
    for (const auto& r : rows("SELECT seq, score, player, date FROM scores WHERE leaderboard = ?1 "
                              "ORDER BY score DESC, seq ASC LIMIT CAST(?2 AS INTEGER)",
                              {leaderboard, std::to_string(count)}))
        out.push_back({std::stoll(r[1]), r[2], r[3], !latestSeq.empty() && r[0] == latestSeq});
    return out;
}

int GameServiceStore::steps(const std::string& achievement) const {
    auto r = rows("SELECT steps FROM achievements WHERE id = ?1", {achievement});
    return r.empty() ? 0 : std::stoi(r[0][0]);
}

std::string GameServiceStore::unlockedDate(const std::string& achievement) const {
    auto r = rows("SELECT unlocked FROM achievements WHERE id = ?1", {achievement});
    return r.empty() ? std::string() : r[0][0];
}

// Overwrites both values of a known achievement, even with fewer steps or an empty date; nothing
// is merged.
void GameServiceStore::setProgress(const std::string& achievement, int steps,
                                   const std::string& unlockedDate) {
    exec(
        "INSERT INTO achievements (id, steps, unlocked) VALUES (?1, CAST(?2 AS INTEGER), ?3) "
        "ON CONFLICT (id) DO UPDATE SET steps = excluded.steps, unlocked = excluded.unlocked",
        {achievement, std::to_string(steps), unlockedDate});
}

}  // namespace engine
