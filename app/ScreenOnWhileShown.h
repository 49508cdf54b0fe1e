#pragma once

#include "engine/Component.h"

namespace app {

// Keeps the screen from sleeping while its node is shown (a table in play), and lets it sleep
// again once the node goes.
class ScreenOnWhileShown : public engine::ComponentOf<ScreenOnWhileShown> {
  protected:
    void shown() override;
    void hidden() override;
    void destroyed() override;
};

}  // namespace app
