/*
 * Opens a SQLite database for a service and falls back to one in memory when the file fails.
 * openDataFile tries openOnce on the file, then on the memory name, and throws when both give
 * null. Handles and statements go into owning pointers as soon as SQLite returns them, so early
 * returns release them.
 */
#include "engine/SqliteFile.h"

#include <sqlite3.h>

#include <stdexcept>

#include "engine/Diagnostics.h"

namespace engine {

namespace {
constexpr int kBusyTimeoutMs = 1000;
constexpr char kMemory[] = ":memory:";

SqliteDb openOnce(const std::string& filename, const char* schema, bool durable,
                  const std::string& what) {
    sqlite3* raw = nullptr;
    const int rc = sqlite3_open_v2(filename.c_str(), &raw,
                                   SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // Wrapped before `rc` is tested, because a failed open can still hand back a handle that must
    // be closed.
    SqliteDb db(raw);
    if (rc != SQLITE_OK) return nullptr;
    sqlite3_busy_timeout(raw, kBusyTimeoutMs);
    // A database in memory cannot use WAL, so asking would only produce a needless diagnostic.
    if (filename != kMemory) {
        SqliteStmt mode = prepareWithTexts(raw, "PRAGMA journal_mode = WAL", {});
        const unsigned char* answer = mode && sqlite3_step(mode.get()) == SQLITE_ROW
                                          ? sqlite3_column_text(mode.get(), 0)
                                          : nullptr;
        // SQLite answers with the mode now in force, so a refusal can show as another name such as
        // "delete". The file stays in use either way.
        if (!answer || std::string(reinterpret_cast<const char*>(answer)) != "wal")
            diagnostic(what + ": " + filename + " could not switch to WAL journal mode");
    }
    if (durable &&
        sqlite3_exec(raw, "PRAGMA synchronous = FULL", nullptr, nullptr, nullptr) != SQLITE_OK)
        return nullptr;
    if (sqlite3_exec(raw, schema, nullptr, nullptr, nullptr) != SQLITE_OK) return nullptr;
    return db;
}
}  // namespace

void SqliteClose::operator()(sqlite3* db) const {
    // The v2 form puts off the real close until the last statement is finalized, so a statement
    // may outlive its SqliteDb.
    sqlite3_close_v2(db);
}

void SqliteFinalize::operator()(sqlite3_stmt* s) const {
    sqlite3_finalize(s);
}

SqliteDb openDataFile(const std::string& filename, const char* schema, bool durable,
                      const std::string& what, std::string& where) {
    where = filename;
    if (SqliteDb db = openOnce(filename, schema, durable, what)) return db;
    diagnostic(what + ": " + filename + " cannot be used; its data lives in memory");
    where = kMemory;
    if (SqliteDb db = openOnce(where, schema, durable, what)) return db;
    throw std::runtime_error(what + ": no SQLite in memory");
}

SqliteStmt prepareWithTexts(sqlite3* db, const char* sql, const std::vector<std::string>& params) {
    sqlite3_stmt* raw = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &raw, nullptr) != SQLITE_OK) return nullptr;
    SqliteStmt stmt(raw);
    // SQLite numbers parameters from 1, so params[0] goes to ?1. SQLITE_TRANSIENT makes it copy
    // each text, so `params` may end before the statement is stepped.
    for (std::size_t i = 0; i < params.size(); ++i)
        sqlite3_bind_text(raw, static_cast<int>(i + 1), params[i].c_str(), -1, SQLITE_TRANSIENT);
    return stmt;
}

}  // namespace engine
