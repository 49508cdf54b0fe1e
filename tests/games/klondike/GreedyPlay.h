#pragma once

// A simple player that wins some deals by taps alone, writing each gesture as a script line:
// what scripted runs and the benchmark replay to play a game to its end.
#include <optional>
#include <string>
#include <vector>

#include "tests/games/klondike/KlondikeFixture.h"

namespace klondike::test {

// Seconds a script waits after a card tap, a stock tap and a recycle: long enough for the
// move's handler block and glides, the same in the search and in the replay.
inline constexpr double kAfterCardTap = 0.6;
inline constexpr double kAfterStockTap = 1.0;
inline constexpr double kAfterRecycle = 2.0;

// Plays the dealt table until the finish button shows, then taps it. Each turn: a card to a
// foundation, else a run that uncovers a face-down card, else the waste's top card to a pile,
// else the stock. The script lines, or nullopt when a whole pass of the stock changes nothing.
std::optional<std::vector<std::string>> playUntilFinish(KlondikeTable& table, int maxTurns = 600);

}  // namespace klondike::test
