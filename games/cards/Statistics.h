#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/prefs/Prefs.h"

namespace cards {

// One game's statistics in one mode. Times in whole seconds; a best time or fewest moves of 0
// means no game was won yet.
struct GameStatistics {
    int played = 0;
    int won = 0;
    int streak = 0;  // wins in a row up to the last game
    int bestStreak = 0;
    int bestScore = 0;
    int bestTime = 0;
    int fewestMoves = 0;
    // Whole per cent of the games played that were won; 0 before any game.
    int winRate() const;
    friend bool operator==(const GameStatistics&, const GameStatistics&) = default;
};

// The statistics of every game and mode, in the preference store under
// "stats_<game><mode>_<field>" ("stats_klondike3_played"). A store without them reads as
// nothing played. A win's statistics go into the same write as its records, so a kill leaves
// both or neither.
class Statistics {
  public:
    using Entries = std::vector<std::pair<std::string, engine::PrefValue>>;
    static constexpr const char* kFields[] = {
        "played", "won", "streak", "best_streak", "best_score", "best_time", "fewest_moves"};

    static std::string key(std::string_view game, int mode, std::string_view field);
    static GameStatistics read(const engine::Prefs& prefs, std::string_view game, int mode);

    // What a won game changes, as entries to write together with the win's records.
    static Entries won(const engine::Prefs& prefs, std::string_view game, int mode, int points,
                       int moves, int seconds);
    // A game played and given up (a new deal, a restart, another deal from the menu): one
    // more played, the streak ended. Written at once, in one write.
    static void abandoned(engine::Prefs& prefs, std::string_view game, int mode);

  private:
    static Entries entries(std::string_view game, int mode, const GameStatistics& s);
};

}  // namespace cards
