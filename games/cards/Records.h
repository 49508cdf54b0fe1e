#pragma once

#include <string>
#include <string_view>

namespace engine {
class Prefs;
}

namespace cards {

// The result of the last won game, in keys the three games share, and the base texts of the
// record keys. Existing installations hold these values, so the key texts never change.
class Records {
  public:
    static constexpr std::string_view kGameMode = "game_mode";
    static constexpr std::string_view kPoints = "points";
    static constexpr std::string_view kMovements = "movements";
    static constexpr std::string_view kTime = "time";
    static constexpr std::string_view kWinMatches = "win_matches";
    static constexpr std::string_view kMaxPoints = "max_points";

    // A per-mode key: the base text followed by the mode in decimal ("win_matches2").
    static std::string perMode(std::string_view base, int mode);

    // The mode under "game_mode", `fallback` when none is stored.
    static int getGameMode(const engine::Prefs& prefs, int fallback);
    static void saveGameMode(engine::Prefs& prefs, int mode);
    static int getPoints(const engine::Prefs& prefs);
    static void savePoints(engine::Prefs& prefs, int points);
    static int getMovements(const engine::Prefs& prefs);
    static void saveMovements(engine::Prefs& prefs, int movements);
    // The clock text of the last won game; "00:00" when none is stored.
    static std::string getTime(const engine::Prefs& prefs);
    static void saveTime(engine::Prefs& prefs, const std::string& time);
    // One more under `key` (a count of wins); a count at the top of the range stays there.
    static void increase(engine::Prefs& prefs, const std::string& key);
    // Stores `points` under `key` only when it beats what is stored there.
    static void saveBest(engine::Prefs& prefs, const std::string& key, int points);
};

}  // namespace cards
