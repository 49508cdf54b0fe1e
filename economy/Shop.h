#pragma once

#include <string>
#include <utility>
#include <vector>

#include "economy/ShopItem.h"
#include "engine/Component.h"
#include "engine/purchases/PurchaseService.h"

namespace engine {
class Node;
class Prefs;
}  // namespace engine

namespace economy {

// The coin store: builds a button per entry, initialises the purchase service once per run,
// shows the prices it reports, starts purchases and credits those it reports complete, also
// those left over from an earlier run. While it lives it is the service's listener.
class Shop : public engine::ComponentOf<Shop>, public engine::StoreListener {
  public:
    static constexpr char actionRewardVideo[] = "reward_video";
    // The transactions credited lately, so one delivered again after a crash is not paid twice.
    static constexpr char creditedKey[] = "shop_credited";

    engine::Node* grid = nullptr;
    engine::Node* buttonPref = nullptr;
    // In table order; every walk follows it.
    std::vector<std::pair<std::string, ShopItem>> shopActions = defaultActions();
    std::string sufix;
    // Set once the service reports it is initialised; shared by every store screen of the run.
    static inline engine::PurchaseService* m_StoreController = nullptr;

    static std::vector<std::pair<std::string, ShopItem>> defaultActions();
    // A price as the store reports it, the sandbox's test mark in the player's language.
    static std::string shownPrice(const engine::Prefs& prefs, const std::string& price);

    void InitializePurchasing();
    void buttonClickBuyItem(const std::string& action);
    // The first action whose sku_sufix is `sku`; empty when none.
    std::string getKey(const std::string& sku) const;

    void OnInitialized(engine::PurchaseService& controller) override;
    void OnInitializeFailed(engine::InitializationFailureReason reason) override;
    engine::PurchaseProcessingResult ProcessPurchase(
        const engine::PurchaseEventArgs& args) override;
    void OnPurchaseFailed(const engine::Product& product,
                          engine::PurchaseFailureReason reason) override;

    void remapReferences(const engine::NodeMap& map) override;

  protected:
    void started() override;
    void frame() override;
    void destroyed() override;

  private:
    // The controller, when the service of this run has been initialised.
    engine::PurchaseService* controller() const;
    void loadPrices();
    ShopItem* item(const std::string& action);
    // Adds the coins of `transactionId` unless it was credited already; false when the credit
    // did not reach the disk.
    bool creditOnce(const std::string& transactionId, int coins);
};

}  // namespace economy
