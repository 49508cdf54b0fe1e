/*
 * Holds the queue through which a store's answers reach the app, and the printable names of the
 * failure reasons. later() appends a callback and wakes whoever registered; deliverPending() runs
 * what has gathered, in order.
 */
#include "engine/purchases/PurchaseService.h"

#include <utility>

namespace engine {

const char* reasonName(InitializationFailureReason r) {
    switch (r) {
        case InitializationFailureReason::PurchasingUnavailable:
            return "PurchasingUnavailable";
        case InitializationFailureReason::NoProductsAvailable:
            return "NoProductsAvailable";
        case InitializationFailureReason::AppNotKnown:
            return "AppNotKnown";
    }
    // Reached only by a value outside the enumerators.
    return "Unknown";
}

const char* reasonName(PurchaseFailureReason r) {
    switch (r) {
        case PurchaseFailureReason::PurchasingUnavailable:
            return "PurchasingUnavailable";
        case PurchaseFailureReason::ExistingPurchasePending:
            return "ExistingPurchasePending";
        case PurchaseFailureReason::ProductUnavailable:
            return "ProductUnavailable";
        case PurchaseFailureReason::UserCancelled:
            return "UserCancelled";
        case PurchaseFailureReason::PaymentDeclined:
            return "PaymentDeclined";
        case PurchaseFailureReason::Unknown:
            return "Unknown";
    }
    return "Unknown";
}

void PurchaseService::deliverPending() {
    // The queue is emptied before any callback runs: one that calls later() adds to the fresh
    // queue, not to the vector being looped over, and its answer waits for the next call.
    auto due = std::exchange(pending_, {});
    for (auto& callback : due) callback();
}

void PurchaseService::later(std::function<void()> callback) {
    pending_.push_back(std::move(callback));
    if (wake_) wake_();
}

}  // namespace engine
