#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {

// A product as a store sells it.
enum class ProductType { Consumable, NonConsumable };

struct ProductDefinition {
    std::string id;
    ProductType type = ProductType::Consumable;
};

// A product the store knows: what a lookup by identifier gives.
struct Product {
    std::string id;
    std::string storeSpecificId;
    bool availableToPurchase = false;
    std::string localizedPriceString;
    std::string localizedTitle;
};

enum class InitializationFailureReason { PurchasingUnavailable, NoProductsAvailable, AppNotKnown };
enum class PurchaseFailureReason {
    PurchasingUnavailable,
    ExistingPurchasePending,
    ProductUnavailable,
    UserCancelled,
    PaymentDeclined,
    Unknown
};
const char* reasonName(InitializationFailureReason r);
const char* reasonName(PurchaseFailureReason r);

// A completed purchase handed to the app.
struct PurchaseEventArgs {
    Product purchasedProduct;
    std::string transactionId;  // unique to this purchase, also when it is delivered again
};

// Complete: the app has credited it and the store may forget it. Pending: deliver it again.
enum class PurchaseProcessingResult { Complete, Pending };

class PurchaseService;

// Who hears the store's answers; they arrive on the frame loop's thread.
class StoreListener {
  public:
    virtual ~StoreListener() = default;
    virtual void OnInitialized(PurchaseService& controller) = 0;
    virtual void OnInitializeFailed(InitializationFailureReason reason) = 0;
    virtual PurchaseProcessingResult ProcessPurchase(const PurchaseEventArgs& args) = 0;
    virtual void OnPurchaseFailed(const Product& product, PurchaseFailureReason reason) = 0;
};

// The in-app purchase service. Every answer comes later, queued with later() and run by the
// frame loop through deliverPending(), never inside the call that caused it. A purchase stays
// with the store until its listener answers Complete, so one completed while nobody listened
// (the app was killed, or no store screen was open) is delivered again when one listens.
class PurchaseService {
  public:
    virtual ~PurchaseService() = default;

    // Configures the products and starts up; `listener` hears OnInitialized or
    // OnInitializeFailed, then every purchase waiting for the app.
    virtual void initialize(std::vector<ProductDefinition> products, StoreListener& listener) = 0;
    virtual bool isInitialized() const = 0;
    // Hands the answers to another listener (or none, with nullptr); purchases waiting for the
    // app are delivered to the new one.
    virtual void setListener(StoreListener* listener) = 0;
    StoreListener* listener() const { return listener_; }
    // The product, or null when the store does not know it (or is not initialised).
    virtual const Product* product(const std::string& id) const = 0;
    // Starts buying `id`; ProcessPurchase or OnPurchaseFailed follows.
    virtual void initiatePurchase(const std::string& id) = 0;
    // Completes a purchase the listener answered Pending.
    virtual void confirmPendingPurchase(const std::string& transactionId) = 0;

    void deliverPending();
    bool hasPending() const { return !pending_.empty(); }
    // Told whenever an answer is queued, so the frame loop can wake up for it.
    void setWaker(std::function<void()> wake) { wake_ = std::move(wake); }

  protected:
    void later(std::function<void()> callback);
    StoreListener* listener_ = nullptr;

  private:
    std::vector<std::function<void()>> pending_;
    std::function<void()> wake_;
};

}  // namespace engine
