#pragma once

#include "engine/Component.h"

namespace engine {
class Prefs;
}

namespace economy {
class CoinsHelper;
}

namespace shell {

// Start-up, carried by the screens the app starts on: the logging switch, the first language
// and the first-run coins.
class App : public engine::ComponentOf<App> {
  public:
    static constexpr int kFirstRunCoins = 250;
    // Becomes the logging switch when the component is created; set in the screen's design.
    bool isDebugZarpo = true;

    // Whether the first-run coins are still to be given: neither their mark nor a balance stored.
    static bool isFirstCoins(const engine::Prefs& prefs);
    static void saveFirstCoins(engine::Prefs& prefs, bool firtsCoins);

  protected:
    void created() override;
};

}  // namespace shell
