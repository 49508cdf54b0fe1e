#pragma once

#include <string>

namespace tools {

class AppContext;

// Opens the window on `firstScreen` and runs until it is closed or the program quits.
// Returns the exit code; 1 with one line on stderr when there is no display.
int runWindow(AppContext& app, const std::string& firstScreen, bool gpu);

}  // namespace tools
