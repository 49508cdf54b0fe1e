#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/SqliteFile.h"

namespace engine {

// The sandbox store's record of every purchase, in an SQLite file of its own (WAL mode, every
// write durable when it returns), apart from the app's preference store as a real store's
// would be. A purchase is "awaiting" (payment not yet approved), "purchased" (paid, waiting for
// the app to credit and confirm it), "consumed" (credited and confirmed), "cancelled" or
// "failed".
class PurchaseLedger {
  public:
    struct Entry {
        long long seq = 0;
        std::string id;
        std::string product;
        std::string state;
    };

    // Opens or creates the file; ":memory:" for a ledger that lives as long as the object. A
    // damaged file is set aside and a fresh one started; one that cannot be used now is left as
    // it is and the ledger lives in memory for this run (each said in one line).
    explicit PurchaseLedger(const std::string& filename);
    ~PurchaseLedger();
    PurchaseLedger(const PurchaseLedger&) = delete;
    PurchaseLedger& operator=(const PurchaseLedger&) = delete;

    // Records a new purchase of `product` in `state`; answers its transaction id.
    std::string add(const std::string& product, const std::string& state);
    // Moves a purchase from state `from` to `to`; false when it was not in `from`.
    bool move(const std::string& id, const std::string& from, const std::string& to);
    // Every purchase in `state`, oldest first; every purchase when `state` is empty.
    std::vector<Entry> entries(const std::string& state = "") const;

  private:
    std::string where_;  // before db_: opening the file sets it
    SqliteDb db_;
};

}  // namespace engine
