/*
 * Keeps purchases, each with an id, a product and a state, in an SQLite database. The constructor
 * opens the given file, or an in-memory database when that fails, and the other methods share that
 * one connection. add() inserts a row under a fresh random id, move() changes a state only while
 * the row is still in the expected one, and entries() reads rows in insertion order. SQL failures
 * in add() and move() go to diagnostic() and are not thrown.
 */
#include "engine/PurchaseLedger.h"

#include <sqlite3.h>

#include <cstdio>
#include <random>
#include <stdexcept>

#include "engine/Diagnostics.h"

namespace engine {

namespace {
// The UNIQUE id lets move() match at most one row, and the growing seq gives entries() its order.
// IF NOT EXISTS keeps the rows of a ledger opened again.
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS purchases (seq INTEGER PRIMARY KEY AUTOINCREMENT, "
    "id TEXT UNIQUE NOT NULL, product TEXT NOT NULL, state TEXT NOT NULL);";
constexpr int kBusyTimeoutMs = 1000;

struct Finalize {
    void operator()(sqlite3_stmt* s) const { sqlite3_finalize(s); }
};
using Stmt = std::unique_ptr<sqlite3_stmt, Finalize>;

Stmt prepare(sqlite3* db, const char* sql, const std::vector<std::string>& params) {
    sqlite3_stmt* raw = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &raw, nullptr) != SQLITE_OK) return nullptr;
    Stmt stmt(raw);
    // SQLite numbers parameters from 1, so params[0] fills ?1. SQLITE_TRANSIENT makes SQLite copy
    // the text, which it must: callers pass temporary vectors that are gone before the statement
    // is stepped.
    for (std::size_t i = 0; i < params.size(); ++i)
        sqlite3_bind_text(raw, static_cast<int>(i + 1), params[i].c_str(), -1, SQLITE_TRANSIENT);
    return stmt;
}

// Unique across runs and ledgers, so an id the app remembers never names another purchase.
std::string newTransactionId() {
    std::random_device rd;
    std::uniform_int_distribution<unsigned long long> dist;
    char buf[32];
    std::snprintf(buf, sizeof buf, "GPA.%016llx", dist(rd));
    return buf;
}
}  // namespace

void PurchaseLedger::Close::operator()(sqlite3* db) const {
    sqlite3_close_v2(db);
}

PurchaseLedger::PurchaseLedger(const std::string& filename) : where_(filename) {
    if (openFile(filename)) return;
    diagnostic("purchases: " + filename + " cannot be used; the ledger lives in memory");
    where_ = ":memory:";
    if (!openFile(where_)) throw std::runtime_error("purchases: no SQLite in memory");
}

PurchaseLedger::~PurchaseLedger() = default;

bool PurchaseLedger::openFile(const std::string& filename) {
    sqlite3* raw = nullptr;
    const int rc = sqlite3_open_v2(filename.c_str(), &raw,
                                   SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // SQLite usually hands back a handle even when opening fails, so db_ takes ownership before rc
    // is checked.
    db_.reset(raw);
    if (rc != SQLITE_OK) return false;
    sqlite3_busy_timeout(raw, kBusyTimeoutMs);
    if (filename != ":memory:") {
        Stmt mode = prepare(raw, "PRAGMA journal_mode = WAL", {});
        if (!mode || sqlite3_step(mode.get()) != SQLITE_ROW ||
            std::string(reinterpret_cast<const char*>(sqlite3_column_text(mode.get(), 0))) != "wal")
            diagnostic("purchases: " + filename + " could not switch to WAL journal mode");
    }
    // A purchase is money: durable before the call returns, even if the machine loses power.
    if (sqlite3_exec(raw, "PRAGMA synchronous = FULL", nullptr, nullptr, nullptr) != SQLITE_OK ||
        sqlite3_exec(raw, kSchema, nullptr, nullptr, nullptr) != SQLITE_OK) {
        db_.reset();
        return false;
    }
    return true;
}

std::string PurchaseLedger::add(const std::string& product, const std::string& state) {
    const std::string id = newTransactionId();
    Stmt stmt = prepare(db_.get(), "INSERT INTO purchases (id, product, state) VALUES (?1, ?2, ?3)",
                        {id, product, state});
    if (!stmt || sqlite3_step(stmt.get()) != SQLITE_DONE)
        diagnostic("purchases: " + where_ + ": " + sqlite3_errmsg(db_.get()));
    return id;
}

// Testing the old state inside the UPDATE makes check and change one atomic step: of two callers
// moving an id from "a" to "b", only the first gets true. An unknown id changes 0 rows and returns
// false without a diagnostic.
bool PurchaseLedger::move(const std::string& id, const std::string& from, const std::string& to) {
    Stmt stmt = prepare(db_.get(), "UPDATE purchases SET state = ?3 WHERE id = ?1 AND state = ?2",
                        {id, from, to});
    if (!stmt || sqlite3_step(stmt.get()) != SQLITE_DONE) {
        diagnostic("purchases: " + where_ + ": " + sqlite3_errmsg(db_.get()));
        return false;
    }
    return sqlite3_changes(db_.get()) == 1;
}

std::vector<PurchaseLedger::Entry> PurchaseLedger::entries(const std::string& state) const {
    std::vector<Entry> out;
    Stmt stmt =
        state.empty()
            ? prepare(db_.get(), "SELECT seq, id, product, state FROM purchases ORDER BY seq", {})
            : prepare(db_.get(),
                      "SELECT seq, id, product, state FROM purchases WHERE state = ?1 "
                      "ORDER BY seq",
                      {state});
    if (!stmt) return out;
    // SQLite's text pointer holds only until the next step, so each column is copied out.
    auto text = [&](int c) {
        const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(stmt.get(), c));
        return std::string(t ? t : "");
    };
    while (sqlite3_step(stmt.get()) == SQLITE_ROW)
        out.push_back({sqlite3_column_int64(stmt.get(), 0), text(1), text(2), text(3)});
    return out;
}

}  // namespace engine
