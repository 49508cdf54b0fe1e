#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/SqliteFile.h"
#include "engine/gameservice/GameService.h"

namespace engine {

// What a game service offers: its leaderboards and achievements, with the number of steps of
// the incremental ones (0 for those that unlock in one go).
struct GameServiceConfig {
    struct Achievement {
        std::string id;
        int steps = 0;
    };
    std::vector<std::string> leaderboards;
    std::vector<Achievement> achievements;
};

// The local game service's own data, in an SQLite file of its own (WAL mode), apart from the
// preference store as a real service's would be: the player's name, every reported score with
// its date, and the achievements' steps and unlock dates. Every write is durable when it returns.
class GameServiceStore {
  public:
    // Opens or creates the file; ":memory:" for a store that lives as long as the object. A
    // damaged file is set aside and a fresh one started; one that cannot be used now is left as
    // it is and the store lives in memory for this run (each said in one line).
    explicit GameServiceStore(const std::string& filename);
    ~GameServiceStore();
    GameServiceStore(const GameServiceStore&) = delete;
    GameServiceStore& operator=(const GameServiceStore&) = delete;

    // "" until one is stored.
    std::string playerName() const;
    void setPlayerName(const std::string& name);

    void addScore(const std::string& leaderboard, std::int64_t score, const std::string& player,
                  const std::string& date);
    // The best `count` scores, best first (the earlier of two equal ones first); the most
    // recent report of `player` is marked latest.
    std::vector<GameScore> topScores(const std::string& leaderboard, int count,
                                     const std::string& player) const;

    int steps(const std::string& achievement) const;
    // "" while locked.
    std::string unlockedDate(const std::string& achievement) const;
    void setProgress(const std::string& achievement, int steps, const std::string& unlockedDate);

  private:
    // Runs `sql` with text parameters; false (reported) on failure.
    bool exec(const std::string& sql, const std::vector<std::string>& params = {}) const;
    // Every row's columns, as text.
    std::vector<std::vector<std::string>> rows(const std::string& sql,
                                               const std::vector<std::string>& params) const;

    std::string where_;  // before db_: opening the file sets it
    SqliteDb db_;
};

}  // namespace engine
