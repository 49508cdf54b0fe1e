#pragma once

#include <string>

namespace engine {

// A small message box with one button, for what the player must know before any window opens
// (another copy already runs on the store). False where no display can show it.
bool showNotice(const std::string& title, const std::string& text);

}  // namespace engine
