/*
 * Keeps purchases as rows of one SQLite table, so a purchase's progress is a change of its state
 * column. Each call prepares its own statement with its texts as parameters and drops it on
 * return. add() inserts a row, move() is the one way to change its state afterwards, and entries()
 * reads rows back in the order they were added.
 */
#include "engine/purchases/PurchaseLedger.h"

#include <sqlite3.h>

#include <cstdio>
#include <random>

#include "engine/Diagnostics.h"

namespace engine {

namespace {
// AUTOINCREMENT never reuses a number, so ordering by seq is ordering by age.
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS purchases (seq INTEGER PRIMARY KEY AUTOINCREMENT, "
    "id TEXT UNIQUE NOT NULL, product TEXT NOT NULL, state TEXT NOT NULL);";
// Mirrors kSchema column by column; a change to one needs the same change in the other.
const std::vector<SqliteTable> kTables = {{"purchases",
                                           {{"seq", "INTEGER", false, 1},
                                            {"id", "TEXT", true, 0},
                                            {"product", "TEXT", true, 0},
                                            {"state", "TEXT", true, 0}}}};
using Stmt = SqliteStmt;
constexpr auto prepare = prepareWithTexts;

// Unique across runs and ledgers, so an id the app remembers never names another purchase.
std::string newTransactionId() {
    std::random_device rd;
    std::uniform_int_distribution<unsigned long long> dist;
    // "GPA." and 16 hex digits with the final zero take 21 bytes, so nothing is cut off.
    char buf[32];
    std::snprintf(buf, sizeof buf, "GPA.%016llx", dist(rd));
    return buf;
}
}  // namespace

// A purchase is money: durable before a call returns, even if the machine loses power.
PurchaseLedger::PurchaseLedger(const std::string& filename)
    : db_(openDataFile(filename, kSchema, kTables, "purchases", where_)) {}

PurchaseLedger::~PurchaseLedger() = default;

std::string PurchaseLedger::add(const std::string& product, const std::string& state) {
    const std::string id = newTransactionId();
    Stmt stmt = prepare(db_.get(), "INSERT INTO purchases (id, product, state) VALUES (?1, ?2, ?3)",
                        {id, product, state});
    if (!stmt || sqlite3_step(stmt.get()) != SQLITE_DONE)
        diagnostic("purchases: " + where_ + ": " + sqlite3_errmsg(db_.get()));
    return id;
}

bool PurchaseLedger::move(const std::string& id, const std::string& from, const std::string& to) {
    // Testing the old state inside the UPDATE makes check and change one step: a second move from
    // "purchased" to "consumed" matches no row and answers false.
    Stmt stmt = prepare(db_.get(), "UPDATE purchases SET state = ?3 WHERE id = ?1 AND state = ?2",
                        {id, from, to});
    if (!stmt || sqlite3_step(stmt.get()) != SQLITE_DONE) {
        diagnostic("purchases: " + where_ + ": " + sqlite3_errmsg(db_.get()));
        return false;
    }
    // id is UNIQUE, so the count is 0 or 1.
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
    // sqlite3_column_text may give null, from which a std::string must not be built.
    auto text = [&](int c) {
        const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(stmt.get(), c));
        return std::string(t ? t : "");
    };
    while (sqlite3_step(stmt.get()) == SQLITE_ROW)
        out.push_back({sqlite3_column_int64(stmt.get(), 0), text(1), text(2), text(3)});
    return out;
}

}  // namespace engine
