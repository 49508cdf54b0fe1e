#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/purchases/SandboxPurchaseService.h"

namespace engine {

// The store of tests and scripted runs: the sandbox, where each purchase ends as the script
// set for its product (succeed unless told otherwise), without a confirmation.
class ScriptedPurchaseService final : public SandboxPurchaseService {
  public:
    using SandboxPurchaseService::SandboxPurchaseService;

    // How the next purchase of `product` ends; later ones succeed again.
    void setOutcome(const std::string& product, Outcome outcome) { outcomes_[product] = outcome; }
    // "succeed", "cancel", "fail" or "pending"; false for any other word.
    static bool parseOutcome(const std::string& word, Outcome& outcome);
    // One line: {"ledger":[{"id":"GPA...","product":"compra_coins_2","state":"consumed"}],...}
    std::string toJson() const;

  protected:
    void decide(const Product& product, std::function<void(Outcome)> decided) override;

  private:
    std::map<std::string, Outcome> outcomes_;
};

}  // namespace engine
