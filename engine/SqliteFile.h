#pragma once

#include <memory>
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

// A service's own SQLite file, apart from the preference store: WAL journal, a busy timeout,
// `schema` run, FULL synchronous writes when `durable`. A file that cannot be used gives a
// database in memory, with one diagnostic line starting with `what`; `where` says which.
SqliteDb openDataFile(const std::string& filename, const char* schema, bool durable,
                      const std::string& what, std::string& where);

// `sql` prepared with `params` bound as texts ?1, ?2, ...; null when it does not prepare.
SqliteStmt prepareWithTexts(sqlite3* db, const char* sql, const std::vector<std::string>& params);

}  // namespace engine
