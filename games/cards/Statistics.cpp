/*
 * Reads one game and mode's counters into a struct, updates them there and turns them back into
 * preference entries. A win only returns its entries, which the caller must write; an abandoned
 * game writes its own. Both go through read and entries, which rely on the same order of kFields.
 */
#include "games/cards/Statistics.h"

#include <algorithm>
#include <limits>

namespace cards {

namespace {
int more(int n) {
    return n < std::numeric_limits<int>::max() ? n + 1 : n;
}
// The lower of a stored best and a new value, where 0 stores nothing yet.
int lower(int stored, int value) {
    return stored <= 0 ? value : std::min(stored, value);
}
}  // namespace

int GameStatistics::winRate() const {
    if (played <= 0) return 0;
    // Capping won at played keeps the rate within 100 even if the stored counts disagree; adding
    // 0.5 rounds, so 2 of 3 gives 67.
    return static_cast<int>(100.0 * std::min(won, played) / played + 0.5);
}

std::string Statistics::key(std::string_view game, int mode, std::string_view field) {
    return "stats_" + std::string(game) + std::to_string(mode) + "_" + std::string(field);
}

GameStatistics Statistics::read(const engine::Prefs& prefs, std::string_view game, int mode) {
    auto get = [&](std::string_view field) { return prefs.getInt(key(game, mode, field), 0); };
    return {.played = get(kFields[0]),
            .won = get(kFields[1]),
            .streak = get(kFields[2]),
            .bestStreak = get(kFields[3]),
            .bestScore = get(kFields[4]),
            .bestTime = get(kFields[5]),
            .fewestMoves = get(kFields[6])};
}

Statistics::Entries Statistics::entries(std::string_view game, int mode, const GameStatistics& s) {
    // Must stay in the order of kFields, since the index alone pairs value and name.
    const int values[] = {s.played,    s.won,      s.streak,     s.bestStreak,
                          s.bestScore, s.bestTime, s.fewestMoves};
    Entries out;
    for (std::size_t i = 0; i < std::size(values); ++i)
        out.push_back({key(game, mode, kFields[i]),
                       engine::PrefValue{.type = engine::PrefType::Int, .i = values[i]}});
    return out;
}

Statistics::Entries Statistics::won(const engine::Prefs& prefs, std::string_view game, int mode,
                                    int points, int moves, int seconds) {
    GameStatistics s = read(prefs, game, mode);
    s.played = more(s.played);
    s.won = more(s.won);
    s.streak = more(s.streak);
    // Uses the streak already raised above, so this win counts.
    s.bestStreak = std::max(s.bestStreak, s.streak);
    // The first win sets the best score even when it is 0.
    s.bestScore = s.won == 1 ? points : std::max(s.bestScore, points);
    // A win in 0 seconds is kept as 1, because lower takes a stored 0 as no best yet.
    s.bestTime = lower(s.bestTime, std::max(seconds, 1));
    s.fewestMoves = lower(s.fewestMoves, std::max(moves, 1));
    return entries(game, mode, s);
}

void Statistics::abandoned(engine::Prefs& prefs, std::string_view game, int mode) {
    GameStatistics s = read(prefs, game, mode);
    s.played = more(s.played);
    s.streak = 0;
    prefs.setTogether(entries(game, mode, s));
}

}  // namespace cards
