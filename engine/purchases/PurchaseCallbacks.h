#pragma once

#include "engine/Component.h"
#include "engine/Task.h"

namespace engine {

// Delivers the purchase service's answers on the frame loop's thread, in the frame after they
// were queued. Lives under the persistent root for the whole run; it wakes the loop only while
// an answer waits.
class PurchaseCallbacks : public ComponentOf<PurchaseCallbacks> {
  protected:
    void created() override;
    void destroyed() override;

  private:
    Task deliver();

    bool scheduled_ = false;
};

}  // namespace engine
