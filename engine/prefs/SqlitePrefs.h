#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/SqliteFile.h"
#include "engine/prefs/Prefs.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// The SQLite table behind Prefs: checks the file at open, then one autocommit statement per write.
class SqlitePrefs {
  public:
    struct DbClose {
        void operator()(sqlite3* db) const;
    };
    struct StmtFinalize {
        void operator()(sqlite3_stmt* stmt) const;
    };
    using DbPtr = std::unique_ptr<sqlite3, DbClose>;
    using StmtPtr = std::unique_ptr<sqlite3_stmt, StmtFinalize>;

    // Outcome of open(): a usable store with its rows, or why the file cannot be used (with the
    // rows read before the failure, if any).
    struct Opened {
        std::unique_ptr<SqlitePrefs> store;
        std::vector<std::pair<std::string, PrefValue>> rows;
        std::string error;  // set exactly when `store` is null
        // Damaged: the file may be set aside. Unavailable: it must stay as it is.
        SqliteFault fault = SqliteFault::None;
    };

    // Opens or creates the database at `filename` (":memory:" for a private one) and loads it.
    static Opened open(const std::string& filename);

    // Use open().
    SqlitePrefs(DbPtr db, StmtPtr upsert, StmtPtr erase, StmtPtr eraseAll);

    // Writes one value; false on failure, see lastError().
    bool upsert(std::string_view key, const PrefValue& value);
    // Writes every value in one transaction: all of them or, on failure, none.
    bool upsertAll(const std::vector<std::pair<std::string, PrefValue>>& values);
    // Removes one key; false on failure, see lastError().
    bool erase(std::string_view key);
    // Removes every key; false on failure, see lastError().
    bool eraseAll();
    // SQLite's message for the last failed call.
    std::string lastError() const;

  private:
    bool run(sqlite3_stmt* stmt);

    // Declared first so it closes after the statements are finalized.
    DbPtr db_;
    StmtPtr upsert_;
    StmtPtr erase_;
    StmtPtr eraseAll_;
    std::string lastError_;
};

}  // namespace engine
