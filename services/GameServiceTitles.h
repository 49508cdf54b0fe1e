#pragma once

#include <string>

namespace engine {
class Prefs;
}

namespace services {

// The names the game service's pages show for this app's leaderboards and achievements, in
// the player's language; the identifier itself for one the app does not know.
class GameServiceTitles {
  public:
    static std::string leaderboard(const engine::Prefs& prefs, const std::string& id);
    // An achievement's goal ("Win 5 games") and the game and mode it counts in.
    struct Achievement {
        std::string goal;
        std::string game;
    };
    static Achievement achievement(const engine::Prefs& prefs, const std::string& id);
};

}  // namespace services
