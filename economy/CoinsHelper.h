#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class Prefs;
namespace ui {
class Text;
}
}  // namespace engine

namespace economy {

// The coin balance in the preference store and the coin counter that shows it. The balance is
// only changed here; every read goes to the store.
class CoinsHelper : public engine::ComponentOf<CoinsHelper> {
  public:
    // This screen's coin counter, set in its design.
    engine::ui::Text* TextCoins = nullptr;
    // The counter updateCoins refreshes: the TextCoins of the most recently created helper.
    static inline engine::Ref<engine::ui::Text> textCoinsStatic;
    static constexpr char gameCoins[] = "game_coins";

    static int getCoins(const engine::Prefs& prefs);
    static std::string getCoinsString(const engine::Prefs& prefs);
    static void saveCoins(engine::Prefs& prefs, int coins);
    // Adds a positive amount and refreshes the counter; 0 or less changes nothing.
    static void upCoins(engine::Prefs& prefs, int coins);
    // A toast "+ N" for 1.5 s run by `mb` (even for 0 or less), then upCoins.
    static void upCoins(engine::Component& mb, int coins);
    // Takes coins away, without a lower bound, and refreshes the counter.
    static void downCoins(engine::Prefs& prefs, int coins);
    // A toast "- N" for 1.5 s run by `mb`, then downCoins.
    static void downCoins(engine::Component& mb, int coins);
    static bool haveCoins(const engine::Prefs& prefs, int coins);
    // Shows the stored balance in the current counter, if it still exists.
    static void updateCoins(const engine::Prefs& prefs);

    void remapReferences(const engine::NodeMap& map) override;

  protected:
    void created() override;
};

}  // namespace economy
