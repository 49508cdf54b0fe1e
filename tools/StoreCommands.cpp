/*
 * Sets how a scripted purchase of a product ends, or prints the store's state beside the coins and
 * credited text read from the preferences.
 */
#include "tools/StoreCommands.h"

#include <ostream>

#include "economy/CoinsHelper.h"
#include "economy/Shop.h"
#include "engine/Json.h"
#include "engine/purchases/ScriptedPurchaseService.h"
#include "tools/AppContext.h"

namespace tools {

std::string runStoreCommand(AppContext& app, const std::vector<std::string>& words,
                            std::ostream& out) {
    auto* store = dynamic_cast<engine::ScriptedPurchaseService*>(&app.purchases());
    if (!store) return "this run's store takes no script commands";
    if (words[0] == "store") {
        if (words.size() != 1) return "expected \"store\"";
        engine::JsonWriter json;
        // The store's own JSON is embedded unquoted through raw(), so it nests as a value under
        // "store".
        json.beginObject()
            .key("store")
            .raw(store->toJson())
            .key("coins")
            .value(economy::CoinsHelper::getCoins(app.prefs()))
            .key("credited")
            .value(app.prefs().getString(economy::Shop::creditedKey))
            .endObject();
        out << json.text() << "\n";
        return {};
    }
    engine::SandboxPurchaseService::Outcome outcome{};
    // The count is tested first, so words[2] exists when it is parsed. The product in words[1] is
    // not checked here and goes to the store as written.
    if (words.size() != 3 || !engine::ScriptedPurchaseService::parseOutcome(words[2], outcome))
        return "expected \"store-set PRODUCT succeed|cancel|fail|pending\"";
    store->setOutcome(words[1], outcome);
    return {};
}

}  // namespace tools
