/*
 * Opens a store's SQLite file, checks it and brings it to the expected schema, falling back when
 * that fails. openDataFile drives the work: openOnce makes one attempt and returns an Outcome,
 * whose fault decides between setting the file aside for a second attempt and going straight to a
 * database in memory. Failures travel upwards as values, and the one explicit throw is for the
 * case where memory fails as well. prepareWithTexts serves the checks here and is offered to
 * callers, as is inTransaction.
 */
#include "engine/SqliteFile.h"

#include <sqlite3.h>

#include <ctime>
#include <stdexcept>
#include <system_error>

#include "engine/Diagnostics.h"

namespace engine {

namespace fs = std::filesystem;

namespace {
// Another process holding the write lock briefly should delay a write, not fail it.
constexpr int kBusyTimeoutMs = 1000;
// SQLite's name for a private database without a file, gone when its connection closes. There is
// nothing to set aside for it, and it cannot use WAL.
constexpr char kMemory[] = ":memory:";

// The result of one attempt to open. `db` is set exactly when it succeeded; otherwise `fault` and
// `why` tell what went wrong.
struct Outcome {
    SqliteDb db;
    SqliteFault fault = SqliteFault::None;
    std::string why;
};

// SQL NULL becomes an empty string. The length is asked for after the text, because fetching the
// text may convert the value and change its size. The copy is needed since SQLite's pointer dies
// with the next step or finalize.
std::string columnText(sqlite3_stmt* stmt, int col) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, col));
    return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(stmt, col)))
                : std::string();
}

// Call it while the connection is still open: the message belongs to the handle and is copied here
// before the caller's SqliteDb closes it. Without a handle, the text comes from the code alone.
Outcome failed(sqlite3* db, int rc) {
    return {nullptr, faultOf(rc), db ? sqlite3_errmsg(db) : sqlite3_errstr(rc)};
}

// For faults found by the checks here, where SQLite itself returned no error code.
Outcome damaged(std::string why) {
    return {nullptr, SqliteFault::Damaged, std::move(why)};
}

// The first answer of a one-row query, or the failure.
std::optional<std::string> firstAnswer(sqlite3* db, const char* sql, int& rc) {
    SqliteStmt stmt = prepareWithTexts(db, sql, {});
    if (!stmt) {
        rc = sqlite3_extended_errcode(db);
        return std::nullopt;
    }
    rc = sqlite3_step(stmt.get());
    // A query without a row counts as a failure too. The code is read before `stmt` is finalized
    // on return.
    if (rc != SQLITE_ROW) {
        rc = sqlite3_extended_errcode(db);
        return std::nullopt;
    }
    return columnText(stmt.get(), 0);
}

// Returns the first problem found. With `allowMissing`, a missing table is recognised by the
// ending of tableShapeProblem's message, so that wording must not change on one side only.
std::string shapesProblem(sqlite3* db, const std::vector<SqliteTable>& tables, bool allowMissing) {
    for (const SqliteTable& t : tables) {
        std::string problem = tableShapeProblem(db, t.name, t.columns);
        if (problem.empty() || (allowMissing && problem.ends_with(" is missing"))) continue;
        return problem;
    }
    return {};
}

Outcome openOnce(const std::string& filename, const char* schema,
                 const std::vector<SqliteTable>& tables, const std::string& what) {
    sqlite3* raw = nullptr;
    int rc = sqlite3_open_v2(filename.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                             nullptr);
    SqliteDb db(raw);  // a handle comes back even when opening fails, and must be closed
    if (rc != SQLITE_OK) return failed(raw, rc);
    sqlite3_extended_result_codes(raw, 1);
    // Set before the first statement that reads the file, since even the integrity check can meet
    // a lock.
    sqlite3_busy_timeout(raw, kBusyTimeoutMs);
    // Until the file has passed the checks, closing it must not write to it.
    sqlite3_db_config(raw, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    // SQLite reads the file lazily: this is the first statement that touches it.
    const auto check = firstAnswer(raw, "PRAGMA quick_check", rc);
    if (!check) return failed(raw, rc);
    // A sound file answers with the single row "ok"; otherwise the first problem reported goes
    // into the message.
    if (*check != "ok") return damaged("integrity check: " + *check);
    // A table of another shape is damage; a missing one is made by the schema.
    if (std::string problem = shapesProblem(raw, tables, true); !problem.empty())
        return damaged(problem);
    if (filename != kMemory) {
        const auto mode = firstAnswer(raw, "PRAGMA journal_mode = WAL", rc);
        if (!mode) return failed(raw, rc);
        // Still durable with a rollback journal, so the file is used all the same.
        if (*mode != "wal")
            diagnostic(what + ": " + filename + " could not switch to WAL journal mode");
    }
    // This setting belongs to the connection and is not stored in the file, so it is made at each
    // open.
    if ((rc = sqlite3_exec(raw, "PRAGMA synchronous = FULL", nullptr, nullptr, nullptr)) !=
        SQLITE_OK)
        return failed(raw, rc);
    // The schema runs at each open, so it must accept tables that already exist, as CREATE TABLE
    // IF NOT EXISTS does.
    if ((rc = sqlite3_exec(raw, schema, nullptr, nullptr, nullptr)) != SQLITE_OK)
        return failed(raw, rc);
    // Another process may have made a different table first.
    if (std::string problem = shapesProblem(raw, tables, false); !problem.empty())
        return damaged(problem);
    // The file is accepted, so closing may checkpoint the WAL again. The early returns above close
    // with that still switched off.
    sqlite3_db_config(raw, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    return {std::move(db), SqliteFault::None, {}};
}

std::string localTimestamp() {
    const std::time_t now = std::time(nullptr);
    std::tm parts{};
    localtime_r(&now, &parts);
    char text[32];
    return std::string(text, std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &parts));
}

// Appends to the file name itself, without a separator: "data.db" and "-wal" give "data.db-wal",
// the name SQLite uses for the companion.
fs::path withSuffix(const fs::path& path, std::string_view suffix) {
    fs::path out = path;
    out += suffix;
    return out;
}
}  // namespace

// The v2 close waits for statements still open, so a SqliteStmt may outlive its SqliteDb.
void SqliteClose::operator()(sqlite3* db) const {
    sqlite3_close_v2(db);
}

void SqliteFinalize::operator()(sqlite3_stmt* s) const {
    sqlite3_finalize(s);
}

SqliteFault faultOf(int sqliteCode) {
    // Extended codes keep the primary code in the low byte: SQLITE_CORRUPT_VTAB is 267, and 267 &
    // 0xff is 11, SQLITE_CORRUPT.
    const int primary = sqliteCode & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB ? SqliteFault::Damaged
                                                                 : SqliteFault::Unavailable;
}

std::string tableShapeProblem(sqlite3* db, const char* table,
                              std::span<const SqliteColumn> columns) {
    const std::string name = table;
    SqliteStmt stmt = prepareWithTexts(db, "SELECT * FROM pragma_table_info(?1)", {name});
    if (!stmt) return sqlite3_errmsg(db);
    std::size_t n = 0;
    int rc;
    while ((rc = sqlite3_step(stmt.get())) == SQLITE_ROW) {
        if (n >= columns.size()) return "table " + name + " has extra columns";
        const SqliteColumn& want = columns[n++];
        if (columnText(stmt.get(), 1) != want.name ||
            columnText(stmt.get(), 2) != want.declaredType ||
            (sqlite3_column_int(stmt.get(), 3) != 0) != want.notNull ||
            sqlite3_column_int(stmt.get(), 5) != want.primaryKeyIndex) {
            return "table " + name + " has an unexpected column " + want.name;
        }
    }
    if (rc != SQLITE_DONE) return sqlite3_errmsg(db);
    // An unknown table gives no rows instead of an error.
    if (n == 0) return "table " + name + " is missing";
    if (n != columns.size()) return "table " + name + " lacks columns";
    return {};
}

std::optional<fs::path> setAside(const fs::path& file) {
    std::error_code ec;
    if (!fs::is_regular_file(file, ec)) return std::nullopt;
    const std::string stem = ".damaged-" + localTimestamp();
    fs::path aside = withSuffix(file, stem);
    // A free name must have no stray "-wal" either, or SQLite would pair that with the moved file.
    // After the plain name come "-2", "-3" and so on.
    for (int n = 2; fs::exists(aside, ec) || fs::exists(withSuffix(aside, "-wal"), ec); ++n)
        aside = withSuffix(file, stem + "-" + std::to_string(n));
    fs::rename(file, aside, ec);
    if (ec) return std::nullopt;
    // A leftover WAL would be replayed into the fresh file, so it travels with the damaged one.
    for (const char* companion : {"-wal", "-shm"}) {
        // The companion takes the new name plus its own suffix, so the moved database and its WAL
        // still belong together.
        const fs::path from = withSuffix(file, companion);
        if (fs::exists(from, ec)) fs::rename(from, withSuffix(aside, companion), ec);
    }
    return aside;
}

SqliteDb openDataFile(const std::string& filename, const char* schema,
                      const std::vector<SqliteTable>& tables, const std::string& what,
                      std::string& where) {
    where = filename;
    Outcome opened = openOnce(filename, schema, tables, what);
    if (opened.db) return std::move(opened.db);
    // The failed attempt has already closed its handle, so the file can be moved.
    if (opened.fault == SqliteFault::Damaged && filename != kMemory) {
        if (const auto aside = setAside(filename)) {
            Outcome fresh = openOnce(filename, schema, tables, what);
            if (fresh.db) {
                diagnostic(what + ": " + filename + " is damaged (" + opened.why +
                           "); moved it to " + aside->string() + " and starting afresh");
                return std::move(fresh.db);
            }
            opened.why = fresh.why;
        }
    }
    diagnostic(what + ": " + filename + " cannot be used now (" + opened.why +
               "); its data lives in memory for this run and the file is left as it is");
    where = kMemory;
    if (Outcome memory = openOnce(where, schema, tables, what); memory.db)
        return std::move(memory.db);
    // A schema that SQLite cannot parse ends here whatever state the file is in, since it fails in
    // memory too.
    throw std::runtime_error(what + ": no SQLite in memory");
}

SqliteStmt prepareWithTexts(sqlite3* db, const char* sql, const std::vector<std::string>& params) {
    sqlite3_stmt* raw = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &raw, nullptr) != SQLITE_OK) return nullptr;
    SqliteStmt stmt(raw);
    // Parameters count from 1. SQLITE_TRANSIENT makes SQLite copy each text, so `params` may be
    // gone before the statement is stepped.
    for (std::size_t i = 0; i < params.size(); ++i)
        sqlite3_bind_text(raw, static_cast<int>(i + 1), params[i].c_str(), -1, SQLITE_TRANSIENT);
    return stmt;
}

bool inTransaction(sqlite3* db, const std::function<bool()>& body) {
    // IMMEDIATE takes the write lock at the start, so waiting for another writer happens before
    // `body` runs. Calls cannot be nested: an inner BEGIN fails and its body is not run.
    if (sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) return false;
    if (body() && sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK) return true;
    // A COMMIT that fails because the database is busy leaves the transaction open, so it is
    // rolled back here as well.
    sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    return false;
}

}  // namespace engine
