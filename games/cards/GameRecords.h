#pragma once

#include <limits>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/prefs/Prefs.h"
#include "games/cards/Records.h"

namespace cards {

// The record operations of a game's preference class `Game`, which names the key of a record
// in its current mode: `static std::string recordKey(std::string_view base, const Prefs&)`.
// The last won game's result lies under keys the three games share.
template <class Game>
class GameRecords {
  public:
    // Score, moves and clock text of the last won game ("points", "movements", "time").
    static int getPoints(const engine::Prefs& prefs) { return Records::getPoints(prefs); }
    static void savePoints(engine::Prefs& prefs, int points) { Records::savePoints(prefs, points); }
    static int getMovements(const engine::Prefs& prefs) { return Records::getMovements(prefs); }
    static void saveMovements(engine::Prefs& prefs, int movements) {
        Records::saveMovements(prefs, movements);
    }
    // "00:00" when none is stored.
    static std::string getTime(const engine::Prefs& prefs) { return Records::getTime(prefs); }
    static void saveTime(engine::Prefs& prefs, const std::string& time) {
        Records::saveTime(prefs, time);
    }

    // A won game, in one write with `also` (what the win pays): its score, moves and clock
    // text, one more win and, when it beats it, the best score. A kill leaves all of it stored
    // or none.
    static void saveWin(engine::Prefs& prefs, int points, int movements, const std::string& time,
                        std::vector<std::pair<std::string, engine::PrefValue>> also = {}) {
        using engine::PrefType;
        using engine::PrefValue;
        const std::string wins = Game::recordKey(Records::kWinMatches, prefs);
        const std::string best = Game::recordKey(Records::kMaxPoints, prefs);
        const int won = prefs.getInt(wins, 0);
        also.push_back(
            {std::string(Records::kPoints), PrefValue{.type = PrefType::Int, .i = points}});
        also.push_back(
            {std::string(Records::kMovements), PrefValue{.type = PrefType::Int, .i = movements}});
        also.push_back(
            {std::string(Records::kTime), PrefValue{.type = PrefType::String, .s = time}});
        if (won < std::numeric_limits<int>::max())
            also.push_back({wins, PrefValue{.type = PrefType::Int, .i = won + 1}});
        if (prefs.getInt(best, 0) < points)
            also.push_back({best, PrefValue{.type = PrefType::Int, .i = points}});
        prefs.setTogether(also);
    }

    // Games won (in the current mode, for a game with modes).
    static int getWinMatches(const engine::Prefs& prefs) {
        return prefs.getInt(Game::recordKey(Records::kWinMatches, prefs), 0);
    }
    static void increaseWinMatches(engine::Prefs& prefs) {
        Records::increase(prefs, Game::recordKey(Records::kWinMatches, prefs));
    }
    // Best score (in the current mode, for a game with modes).
    static int getMaxPoints(const engine::Prefs& prefs) {
        return prefs.getInt(Game::recordKey(Records::kMaxPoints, prefs), 0);
    }
    // Stores `points` as the best only when it beats the stored best.
    static void saveMaxPoints(engine::Prefs& prefs, int points) {
        Records::saveBest(prefs, Game::recordKey(Records::kMaxPoints, prefs), points);
    }
};

// The records of a game played in modes: its mode under "game_mode" (`Game::kDefaultMode` when
// none is stored) and a win count and best score per mode, under the base key with the game's
// `Game::kRecordPrefix` before it and the mode after it ("win_matches2").
template <class Game>
class ModeRecords : public GameRecords<Game> {
  public:
    static int getGameMode(const engine::Prefs& prefs) {
        return Records::getGameMode(prefs, Game::kDefaultMode);
    }
    static void saveGameMode(engine::Prefs& prefs, int mode) { Records::saveGameMode(prefs, mode); }

    using GameRecords<Game>::getWinMatches;
    using GameRecords<Game>::getMaxPoints;
    // Games won and best score in `mode`.
    static int getWinMatches(const engine::Prefs& prefs, int mode) {
        return prefs.getInt(modeKey(Records::kWinMatches, mode), 0);
    }
    static int getMaxPoints(const engine::Prefs& prefs, int mode) {
        return prefs.getInt(modeKey(Records::kMaxPoints, mode), 0);
    }

    static std::string modeKey(std::string_view base, int mode) {
        return Records::perMode(std::string(Game::kRecordPrefix) + std::string(base), mode);
    }
    static std::string recordKey(std::string_view base, const engine::Prefs& prefs) {
        return modeKey(base, getGameMode(prefs));
    }
};

}  // namespace cards
