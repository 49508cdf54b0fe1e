/*
 * Keeps the player's name, the scores and the achievements in three SQLite tables. Writes go
 * through exec() and queries through rows(), and both bind their parameters as text, so statements
 * cast numbers to integers and the readers convert them back. A statement that cannot be prepared
 * is reported and reads as no rows, which the readers turn into an empty name, zero steps or a
 * locked achievement.
 */
#include "engine/gameservice/GameServiceStore.h"

#include <sqlite3.h>

#include "engine/Diagnostics.h"

namespace engine {

namespace {
// seq grows with each insert, so it gives the order of the reports even when two carry the same
// date.
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS player (name TEXT NOT NULL);"
    "CREATE TABLE IF NOT EXISTS scores (seq INTEGER PRIMARY KEY AUTOINCREMENT, "
    "leaderboard TEXT NOT NULL, score INTEGER NOT NULL, player TEXT NOT NULL, date TEXT NOT NULL);"
    "CREATE INDEX IF NOT EXISTS scores_by_board ON scores (leaderboard, score);"
    "CREATE TABLE IF NOT EXISTS achievements (id TEXT PRIMARY KEY NOT NULL, "
    "steps INTEGER NOT NULL, unlocked TEXT NOT NULL);";

// Repeats kSchema column by column: name, type, whether NOT NULL is declared, and 1 for the
// primary key. A change to one needs the same change to the other.
const std::vector<SqliteTable> kTables = {
    {"player", {{"name", "TEXT", true, 0}}},
    {"scores",
     {{"seq", "INTEGER", false, 1},
      {"leaderboard", "TEXT", true, 0},
      {"score", "INTEGER", true, 0},
      {"player", "TEXT", true, 0},
      {"date", "TEXT", true, 0}}},
    {"achievements",
     {{"id", "TEXT", true, 1}, {"steps", "INTEGER", true, 0}, {"unlocked", "TEXT", true, 0}}}};

}  // namespace

GameServiceStore::GameServiceStore(const std::string& filename)
    : db_(openDataFile(filename, kSchema, kTables, "game service", where_)) {}

GameServiceStore::~GameServiceStore() = default;

bool GameServiceStore::exec(const std::string& sql, const std::vector<std::string>& params) const {
    SqliteStmt stmt = prepareWithTexts(db_.get(), sql.c_str(), params);
    // Only a statement that yields no row counts as done, so queries belong in rows().
    const bool ok = stmt && sqlite3_step(stmt.get()) == SQLITE_DONE;
    if (!ok) diagnostic("game service: " + where_ + ": " + sqlite3_errmsg(db_.get()));
    return ok;
}

std::vector<std::vector<std::string>> GameServiceStore::rows(
    const std::string& sql, const std::vector<std::string>& params) const {
    std::vector<std::vector<std::string>> out;
    SqliteStmt stmt = prepareWithTexts(db_.get(), sql.c_str(), params);
    if (!stmt) {
        diagnostic("game service: " + where_ + ": " + sqlite3_errmsg(db_.get()));
        return out;
    }
    sqlite3_stmt* raw = stmt.get();
    while (sqlite3_step(raw) == SQLITE_ROW) {
        std::vector<std::string>& row = out.emplace_back();
        for (int c = 0; c < sqlite3_column_count(raw); ++c) {
            // SQL NULL comes back as a null pointer and is stored as "". The text is copied at
            // once because SQLite may free it at the next step.
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(raw, c));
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
    // One transaction: a crash between the two must not leave the player without a name.
    if (!inTransaction(db_.get(), [&] {
            return exec("DELETE FROM player") &&
                   exec("INSERT INTO player (name) VALUES (?1)", {name});
        }))
        diagnostic("game service: " + where_ + ": the player's name was not stored");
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
    // MAX over no scores still yields one row, holding NULL, which arrives here as "" and marks
    // nothing as latest.
    const auto latest = rows("SELECT MAX(seq) FROM scores WHERE leaderboard = ?1 AND player = ?2",
                             {leaderboard, player});
    const std::string latestSeq = latest.empty() ? "" : latest[0][0];
    std::vector<GameScore> out;
    // With reports of 50, 80 and 50 by one player (seq 1, 2, 3) and a count of 2, the result is 80
    // and the first 50. The latest is seq 3, so neither is marked.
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

// Overwrites both steps and date: an empty date locks an unlocked achievement again, so callers
// check unlockedDate() first.
void GameServiceStore::setProgress(const std::string& achievement, int steps,
                                   const std::string& unlockedDate) {
    exec(
        "INSERT INTO achievements (id, steps, unlocked) VALUES (?1, CAST(?2 AS INTEGER), ?3) "
        "ON CONFLICT (id) DO UPDATE SET steps = excluded.steps, unlocked = excluded.unlocked",
        {achievement, std::to_string(steps), unlockedDate});
}

}  // namespace engine
