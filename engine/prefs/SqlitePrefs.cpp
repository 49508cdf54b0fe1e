#include "engine/prefs/SqlitePrefs.h"

#include <sqlite3.h>

#include <limits>
#include <optional>

#include "engine/Diagnostics.h"

namespace engine {

namespace {

constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS prefs ("
    "key TEXT PRIMARY KEY NOT NULL, "
    "type TEXT NOT NULL CHECK (type IN ('int', 'float', 'string')), "
    "value)";
constexpr const char* kUpsert =
    "INSERT INTO prefs (key, type, value) VALUES (?1, ?2, ?3) "
    "ON CONFLICT (key) DO UPDATE SET type = excluded.type, value = excluded.value";
constexpr const char* kErase = "DELETE FROM prefs WHERE key = ?1";
constexpr const char* kEraseAll = "DELETE FROM prefs";
constexpr const char* kSelectAll = "SELECT key, type, value FROM prefs";

// Another process holding the write lock briefly should delay a write, not fail it.
constexpr int kBusyTimeoutMs = 1000;

constexpr SqliteColumn kColumns[] = {
    {"key", "TEXT", true, 1},
    {"type", "TEXT", true, 0},
    {"value", "", false, 0},
};

std::string columnText(sqlite3_stmt* stmt, int col) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, col));
    if (text == nullptr) return {};
    return std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(stmt, col)));
}

// A null data pointer would bind SQL NULL instead of an empty string.
int bindText(sqlite3_stmt* stmt, int index, std::string_view text) {
    return sqlite3_bind_text64(stmt, index, text.data() != nullptr ? text.data() : "", text.size(),
                               SQLITE_STATIC, SQLITE_UTF8);
}

SqlitePrefs::StmtPtr prepare(sqlite3* db, const char* sql, unsigned flags = 0) {
    sqlite3_stmt* raw = nullptr;
    sqlite3_prepare_v3(db, sql, -1, flags, &raw, nullptr);
    return SqlitePrefs::StmtPtr(raw);
}

// Runs `sql` and returns every row's first column, or nullopt if it failed.
std::optional<std::vector<std::string>> queryColumn(sqlite3* db, const char* sql) {
    auto stmt = prepare(db, sql);
    if (!stmt) return std::nullopt;
    std::vector<std::string> rows;
    int rc;
    while ((rc = sqlite3_step(stmt.get())) == SQLITE_ROW) rows.push_back(columnText(stmt.get(), 0));
    if (rc != SQLITE_DONE) return std::nullopt;
    return rows;
}

std::string errorOf(sqlite3* db) {
    return sqlite3_errmsg(db);
}

std::string checkShape(sqlite3* db) {
    return tableShapeProblem(db, "prefs", kColumns);
}

// Decodes one row; nullopt if it breaks the table's rules.
std::optional<PrefValue> decodeRow(sqlite3_stmt* stmt) {
    const std::string tag = columnText(stmt, 1);
    const int kind = sqlite3_column_type(stmt, 2);
    if (tag == "int" && kind == SQLITE_INTEGER) {
        const sqlite3_int64 v = sqlite3_column_int64(stmt, 2);
        if (v < std::numeric_limits<std::int32_t>::min() ||
            v > std::numeric_limits<std::int32_t>::max()) {
            return std::nullopt;
        }
        return PrefValue{.type = PrefType::Int, .i = static_cast<std::int32_t>(v)};
    }
    // SQLite keeps a bound NaN as NULL.
    if (tag == "float" && kind == SQLITE_NULL) {
        return PrefValue{.type = PrefType::Float, .f = std::numeric_limits<float>::quiet_NaN()};
    }
    if (tag == "float" && kind == SQLITE_FLOAT) {
        return PrefValue{.type = PrefType::Float,
                         .f = static_cast<float>(sqlite3_column_double(stmt, 2))};
    }
    if (tag == "string" && kind == SQLITE_TEXT) {
        return PrefValue{.type = PrefType::String, .s = columnText(stmt, 2)};
    }
    return std::nullopt;
}

SqlitePrefs::Opened failure(std::string why, SqliteFault fault = SqliteFault::Damaged) {
    return {.store = nullptr, .rows = {}, .error = why, .fault = fault};
}

// A failed call: damage only when SQLite says the file is broken.
SqlitePrefs::Opened failure(sqlite3* db) {
    return failure(errorOf(db), faultOf(sqlite3_extended_errcode(db)));
}

// Empty on success; otherwise why the rows cannot be read, with `fault` set.
std::string loadRows(sqlite3* db, std::vector<std::pair<std::string, PrefValue>>& rows,
                     SqliteFault& fault) {
    fault = SqliteFault::Unavailable;
    auto select = prepare(db, kSelectAll);
    if (!select) return errorOf(db);
    int rc;
    while ((rc = sqlite3_step(select.get())) == SQLITE_ROW) {
        std::string key = columnText(select.get(), 0);
        auto value = decodeRow(select.get());
        if (!value) {
            fault = SqliteFault::Damaged;
            return "unreadable value for key " + key;
        }
        rows.emplace_back(std::move(key), std::move(*value));
    }
    if (rc == SQLITE_DONE) return {};
    fault = faultOf(sqlite3_extended_errcode(db));
    return errorOf(db);
}

}  // namespace

void SqlitePrefs::DbClose::operator()(sqlite3* db) const {
    sqlite3_close(db);
}

void SqlitePrefs::StmtFinalize::operator()(sqlite3_stmt* stmt) const {
    sqlite3_finalize(stmt);
}

SqlitePrefs::SqlitePrefs(DbPtr db, StmtPtr upsert, StmtPtr erase, StmtPtr eraseAll)
    : db_(std::move(db)),
      upsert_(std::move(upsert)),
      erase_(std::move(erase)),
      eraseAll_(std::move(eraseAll)) {}

SqlitePrefs::Opened SqlitePrefs::open(const std::string& filename) {
    sqlite3* raw = nullptr;
    const int rc = sqlite3_open_v2(filename.c_str(), &raw,
                                   SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    DbPtr db(raw);  // a handle comes back even when opening fails, and must be closed
    if (rc != SQLITE_OK) return failure(db ? errorOf(db.get()) : sqlite3_errstr(rc), faultOf(rc));
    sqlite3_extended_result_codes(db.get(), 1);
    sqlite3_busy_timeout(db.get(), kBusyTimeoutMs);
    // Until the file has passed the checks, closing it must not write to it.
    sqlite3_db_config(db.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);

    // SQLite reads the file lazily: this is the first statement that touches it.
    const auto check = queryColumn(db.get(), "PRAGMA quick_check");
    if (!check) return failure(db.get());
    if (check->size() != 1 || check->front() != "ok") {
        return failure("integrity check: " + (check->empty() ? std::string() : check->front()));
    }
    // An empty schema is a new file; any other file must already hold our table.
    const auto objects = queryColumn(db.get(), "SELECT count(*) FROM sqlite_schema");
    if (!objects || objects->size() != 1) return failure(db.get());
    const bool fresh = objects->front() == "0";

    Opened opened;
    if (!fresh) {
        if (std::string shape = checkShape(db.get()); !shape.empty()) return failure(shape);
        SqliteFault fault = SqliteFault::None;
        if (std::string rows = loadRows(db.get(), opened.rows, fault); !rows.empty()) {
            return failure(rows, fault);
        }
    }
    // A file read whole that cannot be written now still serves this run's reads.
    auto withRows = [&](Opened failed) {
        failed.rows = std::move(opened.rows);
        return failed;
    };

    // Only a file that passed may change: switching to WAL rewrites its header.
    if (!sqlite3_db_readonly(db.get(), "main")) {
        const auto mode = queryColumn(db.get(), "PRAGMA journal_mode = WAL");
        if (!mode) return withRows(failure(db.get()));
        if (mode->empty() || (mode->front() != "wal" && mode->front() != "memory")) {
            // Still durable with a rollback journal, so keep the data rather than set it aside.
            diagnostic("prefs: " + filename + " could not switch to WAL journal mode");
        }
    }
    if (sqlite3_exec(db.get(), "PRAGMA synchronous = FULL", nullptr, nullptr, nullptr) !=
        SQLITE_OK) {
        return withRows(failure(db.get()));
    }
    if (fresh) {
        if (sqlite3_exec(db.get(), kCreateTable, nullptr, nullptr, nullptr) != SQLITE_OK) {
            return failure(db.get());
        }
        // Another process may have created a different table first.
        if (std::string shape = checkShape(db.get()); !shape.empty()) return failure(shape);
    }
    sqlite3_db_config(db.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);

    auto upsert = prepare(db.get(), kUpsert, SQLITE_PREPARE_PERSISTENT);
    auto erase = prepare(db.get(), kErase, SQLITE_PREPARE_PERSISTENT);
    auto eraseAll = prepare(db.get(), kEraseAll, SQLITE_PREPARE_PERSISTENT);
    if (!upsert || !erase || !eraseAll) return withRows(failure(db.get()));
    opened.store = std::make_unique<SqlitePrefs>(std::move(db), std::move(upsert), std::move(erase),
                                                 std::move(eraseAll));
    return opened;
}

bool SqlitePrefs::upsert(std::string_view key, const PrefValue& value) {
    sqlite3_stmt* stmt = upsert_.get();
    bindText(stmt, 1, key);
    bindText(stmt, 2, prefTypeName(value.type));
    switch (value.type) {
        case PrefType::Int:
            sqlite3_bind_int(stmt, 3, value.i);
            break;
        case PrefType::Float:
            sqlite3_bind_double(stmt, 3, static_cast<double>(value.f));
            break;
        case PrefType::String:
            bindText(stmt, 3, value.s);
            break;
    }
    return run(stmt);
}

bool SqlitePrefs::erase(std::string_view key) {
    bindText(erase_.get(), 1, key);
    return run(erase_.get());
}

bool SqlitePrefs::eraseAll() {
    return run(eraseAll_.get());
}

std::string SqlitePrefs::lastError() const {
    return lastError_;
}

bool SqlitePrefs::upsertAll(const std::vector<std::pair<std::string, PrefValue>>& values) {
    if (sqlite3_exec(db_.get(), "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) {
        lastError_ = errorOf(db_.get());
        return false;
    }
    for (const auto& [key, value] : values) {
        if (!upsert(key, value)) {
            sqlite3_exec(db_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
            return false;
        }
    }
    if (sqlite3_exec(db_.get(), "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) {
        lastError_ = errorOf(db_.get());
        sqlite3_exec(db_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        return false;
    }
    return true;
}

bool SqlitePrefs::run(sqlite3_stmt* stmt) {
    const bool ok = sqlite3_step(stmt) == SQLITE_DONE;
    if (!ok) lastError_ = errorOf(db_.get());
    // Bindings point into the caller's buffers, which end with this call.
    sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt);
    return ok;
}

}  // namespace engine
