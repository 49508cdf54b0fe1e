#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/purchases/SandboxPurchaseService.h"

namespace engine {

// The store of this desktop's window: the sandbox, with a confirmation the player answers for
// every purchase (buy or cancel), shown by the layout the screens' design supplies.
class LocalPurchaseService final : public SandboxPurchaseService {
  public:
    // Shows the confirmation of buying `product`; `buy` is told the player's answer, once.
    using Confirmation = std::function<void(const Product& product, std::function<void(bool)> buy)>;

    LocalPurchaseService(std::vector<CatalogueEntry> catalogue, const std::string& ledgerFile,
                         Confirmation confirm)
        : SandboxPurchaseService(std::move(catalogue), ledgerFile), confirm_(std::move(confirm)) {}

  protected:
    void decide(const Product& product, std::function<void(Outcome)> decided) override {
        if (!confirm_) return decided(Outcome::Fail);
        confirm_(product, [decided = std::move(decided)](bool buy) {
            decided(buy ? Outcome::Succeed : Outcome::Cancel);
        });
    }

  private:
    Confirmation confirm_;
};

}  // namespace engine
