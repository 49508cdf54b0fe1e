/*
 * Carries a purchase from request to confirmation, with the ledger's state as the record of how
 * far it got. initialize() has to succeed first, since it fills the products that
 * initiatePurchase() looks up. decide() then gives an outcome, finish() records it, and a paid
 * purchase passes through deliverWaiting() and deliver() to the listener, whose Complete moves it
 * to "consumed". The two id sets live only in memory, so a purchase still "purchased" in a ledger
 * file is delivered again in the next run.
 */
#include "engine/purchases/SandboxPurchaseService.h"

#include <algorithm>
#include <cctype>
#include <sstream>
#include <utility>

#include "engine/Diagnostics.h"
#include "engine/ReadFile.h"

namespace engine {

namespace {
// These texts are stored in the ledger; changing one would leave the rows of earlier runs
// unmatched.
constexpr char kAwaiting[] = "awaiting";
constexpr char kPurchased[] = "purchased";
constexpr char kConsumed[] = "consumed";
// A catalogue is a few lines; anything bigger is no catalogue.
constexpr std::size_t kMaxCatalogueBytes = 1 << 20;

// Identifiers as stores take them: letters, digits, '_' and '.'.
bool isProductId(const std::string& id) {
    // all_of is true for an empty range, hence the separate test. The cast is needed because
    // isalnum is undefined for negative char values.
    return !id.empty() && std::all_of(id.begin(), id.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '.';
    });
}
}  // namespace

SandboxPurchaseService::SandboxPurchaseService(std::vector<CatalogueEntry> catalogue,
                                               const std::string& ledgerFile)
    : catalogue_(std::move(catalogue)), ledger_(ledgerFile) {}

std::vector<CatalogueEntry> SandboxPurchaseService::loadCatalogue(
    const std::filesystem::path& file) {
    std::vector<CatalogueEntry> out;
    std::string why;
    const auto text = readDataFile(file, kMaxCatalogueBytes, why);
    if (!text) {
        diagnostic("purchases: no catalogue at " + file.string() + " (" + why +
                   "); the store stays closed");
        return out;
    }
    std::istringstream in(*text);
    std::size_t skipped = 0;
    std::string line;
    while (std::getline(in, line)) {
        // getline removes only the '\n', so a file with CRLF line ends would otherwise carry '\r'
        // into the title.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        const auto tab = line.find('\t');
        const std::string id = line.substr(0, tab);
        if (tab == std::string::npos || !isProductId(id)) {
            ++skipped;
            continue;
        }
        // For "coins", tab, "0.99", tab, "Bag" the tabs are at 5 and 10, so the price is 4
        // characters from 6 and the title starts at 11. Without a second tab the length wraps to a
        // huge number, which substr cuts to the rest of the line, and the title is empty.
        const auto tab2 = line.find('\t', tab + 1);
        out.push_back({id, line.substr(tab + 1, tab2 - tab - 1),
                       tab2 == std::string::npos ? "" : line.substr(tab2 + 1)});
    }
    if (out.empty())
        diagnostic("purchases: " + file.string() + " lists no products (" +
                   std::to_string(skipped) +
                   " lines not PRODUCT<TAB>PRICE<TAB>TITLE); the store "
                   "stays closed");
    else if (skipped > 0)
        diagnostic("purchases: " + file.string() + ": " + std::to_string(skipped) +
                   " lines not PRODUCT<TAB>PRICE<TAB>TITLE are skipped");
    return out;
}

std::string SandboxPurchaseService::testPrice(const std::string& price) {
    return price + kTestMark;
}

void SandboxPurchaseService::initialize(std::vector<ProductDefinition> products,
                                        StoreListener& listener) {
    listener_ = &listener;
    // The callback reads listener_ when it runs, so a listener replaced or cleared in the meantime
    // is respected.
    later([this, products = std::move(products)] {
        std::map<std::string, Product> known;
        // Products missing from the catalogue are left out; when the catalogue repeats an id, its
        // last entry wins.
        for (const auto& def : products)
            for (const auto& entry : catalogue_)
                if (entry.id == def.id)
                    known[def.id] = {def.id, def.id, true, testPrice(entry.price), entry.title};
        if (known.empty()) {
            if (listener_)
                listener_->OnInitializeFailed(InitializationFailureReason::NoProductsAvailable);
            return;
        }
        // Replaces the whole map, so pointers obtained from product() before a repeated
        // initialization no longer hold.
        products_ = std::move(known);
        initialized_ = true;
        // Payments left awaiting approval in an earlier run have been approved meanwhile.
        for (const auto& e : ledger_.entries(kAwaiting)) ledger_.move(e.id, kAwaiting, kPurchased);
        // Called before the waiting purchases are queued, so the listener hears of the
        // initialization before it is handed any of them.
        if (listener_) listener_->OnInitialized(*this);
        deliverWaiting();
    });
}

void SandboxPurchaseService::setListener(StoreListener* listener) {
    listener_ = listener;
    // Before initialization no product can be looked up for a delivery; the callback of
    // initialize() queues the waiting purchases instead.
    if (listener_ && initialized_) deliverWaiting();
}

const Product* SandboxPurchaseService::product(const std::string& id) const {
    const auto it = products_.find(id);
    return it == products_.end() ? nullptr : &it->second;
}

void SandboxPurchaseService::initiatePurchase(const std::string& id) {
    const Product* p = product(id);
    if (!p || inProgress_) {
        const Product failed = p ? *p : Product{id, id, false, "", ""};
        const auto reason = p ? PurchaseFailureReason::ExistingPurchasePending
                              : PurchaseFailureReason::ProductUnavailable;
        // Captures a copy of the product, as the callback runs after this call has returned.
        later([this, failed, reason] {
            if (listener_) listener_->OnPurchaseFailed(failed, reason);
        });
        return;
    }
    // Set before decide(), which may answer at once: finish() would then clear the flag first, and
    // setting it afterwards would refuse every later purchase as ExistingPurchasePending.
    inProgress_ = true;
    decide(*p, [this, id](Outcome outcome) { finish(id, outcome); });
}

void SandboxPurchaseService::finish(const std::string& productId, Outcome outcome) {
    // An answer that comes when no purchase is in progress is dropped, so a repeated one adds no
    // second ledger row.
    if (!inProgress_) return;
    inProgress_ = false;
    const Product p = *product(productId);
    auto failed = [this, p](PurchaseFailureReason reason) {
        later([this, p, reason] {
            if (listener_) listener_->OnPurchaseFailed(p, reason);
        });
    };
    switch (outcome) {
        case Outcome::Succeed:
            ledger_.add(productId, kPurchased);
            deliverWaiting();
            break;
        case Outcome::Cancel:
            ledger_.add(productId, "cancelled");
            failed(PurchaseFailureReason::UserCancelled);
            break;
        case Outcome::Fail:
            ledger_.add(productId, "failed");
            failed(PurchaseFailureReason::PaymentDeclined);
            break;
        case Outcome::Pending:
            // Approved at a later start; until then nothing reaches the app.
            ledger_.add(productId, kAwaiting);
            break;
    }
}

void SandboxPurchaseService::deliverWaiting() {
    // insert() reports false for an id already in the set, so calling this again, as each new
    // listener does, queues no purchase twice.
    for (const auto& e : ledger_.entries(kPurchased))
        if (queued_.insert(e.id).second) later([this, e] { deliver(e); });
}

void SandboxPurchaseService::deliver(const PurchaseLedger::Entry& entry) {
    // A purchase from an earlier run may name a product not configured in this one; it stays
    // "purchased" in the ledger.
    const Product* p = product(entry.product);
    if (!listener_ || !p) {
        queued_.erase(entry.id);  // delivered again when someone listens
        return;
    }
    // Either way the id stays in queued_, so this run does not deliver it again. After Pending the
    // row stays "purchased" until confirmPendingPurchase() moves it.
    if (listener_->ProcessPurchase({*p, entry.id}) == PurchaseProcessingResult::Complete)
        ledger_.move(entry.id, kPurchased, kConsumed);
    else
        heldByApp_.insert(entry.id);
}

void SandboxPurchaseService::confirmPendingPurchase(const std::string& transactionId) {
    // Only ids answered Pending in this run are held; an unknown or already confirmed id erases
    // nothing and leaves the ledger alone.
    if (heldByApp_.erase(transactionId) > 0) ledger_.move(transactionId, kPurchased, kConsumed);
}

}  // namespace engine
