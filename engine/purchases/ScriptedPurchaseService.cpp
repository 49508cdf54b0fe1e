/*
 * Settles each purchase at once from a per-product script, turns script words into outcomes and
 * writes the state and ledger of purchases out as JSON.
 */
#include "engine/purchases/ScriptedPurchaseService.h"

#include "engine/Json.h"

namespace engine {

bool ScriptedPurchaseService::parseOutcome(const std::string& word, Outcome& outcome) {
    static const std::map<std::string, Outcome> kWords = {{"succeed", Outcome::Succeed},
                                                          {"cancel", Outcome::Cancel},
                                                          {"fail", Outcome::Fail},
                                                          {"pending", Outcome::Pending}};
    // For an unknown word this leaves `outcome` as it was, so a caller has to look at the result
    // before using it.
    const auto it = kWords.find(word);
    if (it == kWords.end()) return false;
    outcome = it->second;
    return true;
}

void ScriptedPurchaseService::decide(const Product& product, std::function<void(Outcome)> decided) {
    Outcome outcome = Outcome::Succeed;
    if (const auto it = outcomes_.find(product.id); it != outcomes_.end()) {
        outcome = it->second;
        // A scripted outcome serves one purchase. It is removed before `decided` runs, so an
        // outcome that the callback sets for the same product stays for the next purchase.
        outcomes_.erase(it);
    }
    decided(outcome);
}

std::string ScriptedPurchaseService::toJson() const {
    JsonWriter json;
    json.beginObject().key("initialized").value(isInitialized()).key("ledger").beginArray();
    for (const auto& e : ledger().entries())
        json.beginObject()
            .key("id")
            .value(e.id)
            .key("product")
            .value(e.product)
            .key("state")
            .value(e.state)
            .endObject();
    json.endArray().endObject();
    return json.take();
}

}  // namespace engine
