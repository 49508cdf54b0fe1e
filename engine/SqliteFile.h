#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

struct SqliteClose {
    void operator()(sqlite3* db) const;
};
struct SqliteFinalize {
    void operator()(sqlite3_stmt* s) const;
};
using SqliteDb = std::unique_ptr<sqlite3, SqliteClose>;
using SqliteStmt = std::unique_ptr<sqlite3_stmt, SqliteFinalize>;

// One column as `PRAGMA table_info` reports it.
struct SqliteColumn {
    const char* name;
    const char* declaredType;
    bool notNull;
    int primaryKeyIndex;
};

// A table a store writes, with exactly these columns in this order.
struct SqliteTable {
    const char* name;
    std::vector<SqliteColumn> columns;
};

// Why a store's file could not be used. Only a damaged file may be set aside: a full disk, a
// lock held elsewhere or too few descriptors pass, and the file must still be there then.
enum class SqliteFault { None, Damaged, Unavailable };

// Damaged for SQLite's codes of a broken file (SQLITE_CORRUPT, SQLITE_NOTADB), else Unavailable.
SqliteFault faultOf(int sqliteCode);

// Empty when `table` has exactly `columns`; otherwise what differs ("table T is missing", ...).
std::string tableShapeProblem(sqlite3* db, const char* table,
                              std::span<const SqliteColumn> columns);

// Renames a damaged file and its WAL companions to "<file>.damaged-<local time>" (with a number
// when taken); nullopt when it is no regular file or could not be moved.
std::optional<std::filesystem::path> setAside(const std::filesystem::path& file);

// A service's own SQLite file, apart from the preference store: WAL journal, a busy timeout,
// FULL synchronous writes (every write durable when it returns), `schema` run and `tables`
// checked. A damaged file is set aside with one line and a fresh one started; a file that
// cannot be used now is left as it is and the data lives in memory for this run, also said in
// one line. Both lines start with `what`; `where` says which file is in use (":memory:").
SqliteDb openDataFile(const std::string& filename, const char* schema,
                      const std::vector<SqliteTable>& tables, const std::string& what,
                      std::string& where);

// `sql` prepared with `params` bound as texts ?1, ?2, ...; null when it does not prepare.
SqliteStmt prepareWithTexts(sqlite3* db, const char* sql, const std::vector<std::string>& params);

// Runs `body` inside BEGIN IMMEDIATE ... COMMIT: all of its writes land or none. False (rolled
// back) when `body` answers false or the transaction cannot start or commit.
bool inTransaction(sqlite3* db, const std::function<bool()>& body);

}  // namespace engine
