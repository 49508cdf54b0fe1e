#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/purchases/PurchaseLedger.h"
#include "engine/purchases/PurchaseService.h"

namespace engine {

// What the sandbox sells: a product identifier, its price as a store would show it, its name.
struct CatalogueEntry {
    std::string id;
    std::string price;
    std::string title;
};

// A store in test mode, as this desktop has no store of its own: it sells the products of its
// catalogue, marks every price as a test purchase (no money is involved) and keeps its own
// ledger. How a purchase ends is asked of decide(): the local store shows a confirmation, the
// scripted one answers what the script set.
class SandboxPurchaseService : public PurchaseService {
  public:
    enum class Outcome { Succeed, Cancel, Fail, Pending };

    // `ledgerFile` is ":memory:" for a ledger that ends with the run.
    SandboxPurchaseService(std::vector<CatalogueEntry> catalogue, const std::string& ledgerFile);

    // Lines "PRODUCT<TAB>PRICE<TAB>TITLE"; blank lines and lines starting with '#' are skipped,
    // other lines without that shape too. An unreadable file (a folder, a FIFO: never waited
    // on) or one without products gives an empty catalogue, said in one line, with which
    // initialisation fails.
    static std::vector<CatalogueEntry> loadCatalogue(const std::filesystem::path& file);
    // How the sandbox marks a price: a test purchase, not money. The mark is English; a shop
    // shows it in the player's language.
    static constexpr char kTestMark[] = " (test)";
    static std::string testPrice(const std::string& price);

    void initialize(std::vector<ProductDefinition> products, StoreListener& listener) override;
    bool isInitialized() const override { return initialized_; }
    void setListener(StoreListener* listener) override;
    const Product* product(const std::string& id) const override;
    void initiatePurchase(const std::string& id) override;
    void confirmPendingPurchase(const std::string& transactionId) override;

    const PurchaseLedger& ledger() const { return ledger_; }
    // Whether a purchase waits for decide()'s answer.
    bool purchaseInProgress() const { return inProgress_; }

  protected:
    // Asks how the purchase of `product` ends; `decided` may be called now or later, once.
    virtual void decide(const Product& product, std::function<void(Outcome)> decided) = 0;

  private:
    void finish(const std::string& productId, Outcome outcome);
    // Queues the delivery of every paid purchase the app has not yet confirmed.
    void deliverWaiting();
    void deliver(const PurchaseLedger::Entry& entry);

    std::vector<CatalogueEntry> catalogue_;
    PurchaseLedger ledger_;
    std::map<std::string, Product> products_;
    bool initialized_ = false;
    bool inProgress_ = false;
    std::set<std::string> queued_;     // delivered or about to be, this run
    std::set<std::string> heldByApp_;  // answered Pending: the app confirms them itself
};

}  // namespace engine
