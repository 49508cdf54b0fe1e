#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class Prefs;
struct PrefValue;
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
    // Coins already in the balance whose flight has not landed yet: the counter shows the
    // balance without them, so it still counts up as they land.
    static inline int coinsInFlight = 0;

    static int getCoins(const engine::Prefs& prefs);
    static std::string getCoinsString(const engine::Prefs& prefs);
    static void saveCoins(engine::Prefs& prefs, int coins);
    // Adds a positive amount and refreshes the counter; 0 or less changes nothing. The balance
    // stops at the largest int rather than wrapping.
    static void upCoins(engine::Prefs& prefs, int coins);
    // Adds `coins` and stores `marks` (what says they were given) in one transaction, so a kill
    // leaves both or neither; then refreshes the counter. False, with nothing changed, when
    // they could not be written.
    static bool creditTogether(engine::Prefs& prefs, int coins,
                               std::vector<std::pair<std::string, engine::PrefValue>> marks);
    // `balance` + `coins`, held within the range of an int.
    static int saturatedSum(int balance, long long coins);
    // A toast "+ N" for 1.5 s run by `mb` (even for 0 or less), then upCoins.
    static void upCoins(engine::Component& mb, int coins);
    // Takes coins away, without a lower bound (but the smallest int), and refreshes the counter.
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
