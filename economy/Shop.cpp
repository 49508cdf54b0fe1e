/*
 * Runs the coin store from the table shopActions, which ties each action name to a product id, a
 * button and an amount of coins. started completes the product ids and builds the buttons, then
 * either takes over a service that is already initialised or initialises it, and prices are filled
 * in once it is ready. A press comes back through buttonClickBuyItem, which plays the rewarded
 * video or asks the service for the purchase. The service answers in ProcessPurchase, where the id
 * is traced back to its entry and the coins are stored before the purchase is reported complete.
 */
#include "economy/Shop.h"

#include <sstream>

#include "app/Logs.h"
#include "app/Platform.h"
#include "app/Util.h"
#include "economy/CoinsHelper.h"
#include "economy/RewardVideo.h"
#include "economy/buttonShop.h"
#include "engine/Node.h"
#include "engine/SceneTree.h"
#include "engine/device/Device.h"
#include "engine/prefs/Prefs.h"
#include "engine/purchases/SandboxPurchaseService.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "i18n/Idioma.h"

namespace economy {

namespace {
constexpr float kToastSeconds = 1.5f;
// A credited purchase is confirmed to the store at once, so only the latest can still be
// delivered again; a few more are kept to be safe.
constexpr std::size_t kCreditedKept = 16;

// Reads back the comma-joined list that creditOnce stores; empty pieces are dropped, so "a,,b"
// gives a and b, and an empty text gives no ids.
std::vector<std::string> splitIds(const std::string& text) {
    std::vector<std::string> ids;
    std::istringstream in(text);
    for (std::string id; std::getline(in, id, ',');)
        if (!id.empty()) ids.push_back(id);
    return ids;
}
}  // namespace

// The action names double as the coin amounts shown on the buttons, so a pack's name and its last
// value have to change together.
std::vector<std::pair<std::string, ShopItem>> Shop::defaultActions() {
    return {{"350", {"compra_coins_1", "", nullptr, 350}},
            {"750", {"compra_coins_2", "", nullptr, 750}},
            {"2000", {"compra_coins_3", "", nullptr, 2000}},
            {"4500", {"compra_coins_4", "", nullptr, 4500}},
            {"10000", {"compra_coins_5", "", nullptr, 10000}},
            {actionRewardVideo, {"", "", nullptr, 0}}};
}

// Gives the service only when it belongs to this tree's run and is ready, so callers need just a
// null test to know whether products can be queried or bought.
engine::PurchaseService* Shop::controller() const {
    if (!tree()) return nullptr;
    engine::PurchaseService& service = tree()->services().purchases();
    // The static outlives a run's service in tests that start several runs.
    return m_StoreController == &service && service.isInitialized() ? m_StoreController : nullptr;
}

void Shop::started() {
    const engine::Device& device = tree()->services().device();
    if (app::Platform::isIPhone(device)) sufix = device.packageId();
    for (auto& [action, entry] : shopActions) {
        // Set before the grid test below, because purchases are registered and recognised by this
        // id even when no buttons can be built. On an iPhone "compra_coins_1" is followed directly
        // by the package id; elsewhere sufix is left as it was, empty by default.
        entry.sku_sufix = entry.sku + sufix;
        if (!grid || !buttonPref) continue;
        engine::Node& copy = grid->addChild(buttonPref->clone());
        copy.setName("Button" + action);
        copy.setActive(true);
        copy.setLocalScale(grid->localScale());
        auto* button = copy.getComponent<buttonShop>();
        if (button) button->setParameters(*this, action);
        entry.button = button;
    }
    // A service initialised by an earlier store screen is not initialised again: this screen
    // becomes its listener and reads the prices at once. Otherwise they wait for OnInitialized.
    // Both come after the loop, which sets the ids and buttons that loadPrices uses.
    if (engine::PurchaseService* c = controller()) {
        c->setListener(this);
        loadPrices();
    } else {
        InitializePurchasing();
    }
}

void Shop::frame() {
    // The free offer is greyed out while no video is ready.
    auto* video = node().getComponent<RewardVideo>();
    ShopItem* offer = item(actionRewardVideo);
    if (offer && offer->button && offer->button->b)
        offer->button->b->setInteractable(video && video->isRewardedReady());
}

void Shop::destroyed() {
    if (!tree()) return;
    engine::PurchaseService& service = tree()->services().purchases();
    // Another Shop may have become the listener in the meantime, and clearing it then would cut
    // that one off from its purchases.
    if (service.listener() == this) service.setListener(nullptr);
}

void Shop::InitializePurchasing() {
    if (controller()) return;
    std::vector<engine::ProductDefinition> products;
    // The free offer has no sku and is left out, so the service is told only of real products.
    // They are consumable, since the same pack can be bought again and again.
    for (const auto& [action, entry] : shopActions)
        if (!entry.sku.empty())
            products.push_back({entry.sku_sufix, engine::ProductType::Consumable});
    tree()->services().purchases().initialize(std::move(products), *this);
}

void Shop::OnInitialized(engine::PurchaseService& c) {
    app::Logs::info("OnInitialized: PASS");
    m_StoreController = &c;
    loadPrices();
}

void Shop::OnInitializeFailed(engine::InitializationFailureReason reason) {
    app::Logs::info(std::string("OnInitializeFailed InitializationFailureReason:") +
                    engine::reasonName(reason));
}

std::string Shop::shownPrice(const engine::Prefs& prefs, const std::string& price) {
    const std::string_view mark = engine::SandboxPurchaseService::kTestMark;
    // The length is tested first because the subtraction is unsigned and would wrap around for a
    // price shorter than the mark. compare gives nonzero when the ending differs, and the price is
    // then returned unchanged. Otherwise "1.99" followed by the mark becomes "1.99 (" with the
    // translated word and ")".
    if (price.size() < mark.size() || price.compare(price.size() - mark.size(), mark.size(), mark))
        return price;
    return price.substr(0, price.size() - mark.size()) + " (" +
           i18n::Idioma::getText(prefs, "price_test") + ")";
}

void Shop::loadPrices() {
    engine::PurchaseService* c = controller();
    if (!c) return;
    for (auto& [action, entry] : shopActions) {
        // Entries without a button or price text are passed over, and one whose product the
        // service does not know keeps the text it had, as the free offer does.
        if (!entry.button || !entry.button->textPrice) continue;
        if (const engine::Product* p = c->product(entry.sku_sufix))
            entry.button->textPrice->setText(
                shownPrice(tree()->services().prefs(), p->localizedPriceString));
    }
}

void Shop::buttonClickBuyItem(const std::string& action) {
    ShopItem* entry = item(action);
    app::Logs::info("buy _: " + action + " " + (entry ? entry->sku_sufix : std::string()));
    // The free offer is settled before the product checks, as it has no sku and needs no purchase
    // service. Readiness is asked again here because it can have changed since frame last set the
    // button.
    if (action == actionRewardVideo) {
        if (auto* video = node().getComponent<RewardVideo>(); video && video->isRewardedReady())
            video->showRewardedVideo();
        return;
    }
    if (!entry || entry->sku.empty()) return;
    engine::PurchaseService* c = controller();
    if (!c) {
        app::Logs::info("BuyProductID FAIL. Not initialized.");
        return;
    }
    const engine::Product* p = c->product(entry->sku_sufix);
    if (!p || !p->availableToPurchase) {
        app::Logs::info(
            "BuyProductID: FAIL. Not purchasing product, either is not found or is not available "
            "for purchase");
        return;
    }
    app::Logs::info("Purchasing product asychronously: '" + p->id + "'");
    // Only starts the purchase; no coins are given until the service calls ProcessPurchase.
    c->initiatePurchase(p->id);
}

std::string Shop::getKey(const std::string& sku) const {
    for (const auto& [action, entry] : shopActions)
        if (entry.sku_sufix == sku) return action;
    return {};
}

engine::PurchaseProcessingResult Shop::ProcessPurchase(const engine::PurchaseEventArgs& args) {
    const std::string& id = args.purchasedProduct.id;
    app::Logs::info("ProcessPurchase: PASS. Product: '" + id + "'");
    const std::string action = getKey(id);
    // A purchase is held back as Pending only when creditOnce fails; one credited earlier counts
    // as success, so it is completed without paying again.
    if (ShopItem* entry = action.empty() ? nullptr : item(action); entry && entry->coins > 0)
        if (!creditOnce(args.transactionId, entry->coins)) {
            // The store keeps it and delivers it again at the next start.
            app::Logs::warn("ProcessPurchase: the coins of '" + id +
                            "' could not be stored; the purchase stays pending");
            return engine::PurchaseProcessingResult::Pending;
        }
    return engine::PurchaseProcessingResult::Complete;
}

bool Shop::creditOnce(const std::string& transactionId, int coins) {
    engine::Prefs& prefs = tree()->services().prefs();
    std::vector<std::string> credited = splitIds(prefs.getString(creditedKey));
    for (const auto& id : credited)
        if (id == transactionId) return true;  // paid before a crash kept the store from hearing so
    credited.push_back(transactionId);
    // The oldest ids stand at the front and go first: with 17 in the list, one is erased and the
    // newest 16 stay.
    if (credited.size() > kCreditedKept)
        credited.erase(credited.begin(),
                       credited.begin() + static_cast<long>(credited.size() - kCreditedKept));
    std::string list;
    for (const auto& id : credited) list += (list.empty() ? "" : ",") + id;
    // The coins and the note that they were paid land together or not at all. Coins kept only
    // in memory this run are not credited either as far as the store is concerned: they are
    // gone at the next start, which must deliver the purchase again.
    if (!CoinsHelper::creditTogether(
            prefs, coins, {{creditedKey, {.type = engine::PrefType::String, .s = list}}}))
        return false;
    app::Util::showToast(*this, "+ " + std::to_string(coins), kToastSeconds);
    return !prefs.runsFromMemory();
}

void Shop::OnPurchaseFailed(const engine::Product& product, engine::PurchaseFailureReason reason) {
    app::Logs::info("OnPurchaseFailed: FAIL. Product: '" + product.storeSpecificId +
                    "', PurchaseFailureReason: " + engine::reasonName(reason));
}

// The pointer leads into shopActions itself, so it holds only until entries are added or removed.
ShopItem* Shop::item(const std::string& action) {
    for (auto& [name, entry] : shopActions)
        if (name == action) return &entry;
    return nullptr;
}

void Shop::remapReferences(const engine::NodeMap& map) {
    grid = map(grid);
    buttonPref = map(buttonPref);
}

}  // namespace economy
