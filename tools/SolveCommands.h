#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace tools {

class AppContext;

// The solver's commands of a scripted run, on the card table on screen:
//   solve    prints the solver's answer ("# solve: won", "lost" or "unknown") and, when won, the
//            script lines (taps, drags of card paths, waits) that play its line from here;
//   deal N   deals number N of the table's game and mode (on FreeCell, 1 to 32000 are the
//            classic numbered deals); the cards take a few seconds to land.
// Runs one; false with `error` set when the line is bad or no card table is on screen.
bool runSolveCommand(AppContext& app, const std::vector<std::string>& words, std::ostream& out,
                     std::string& error);

}  // namespace tools
