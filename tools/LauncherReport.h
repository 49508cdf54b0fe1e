#pragma once

#include <string>

namespace engine {
class RecordingLauncher;
}

namespace tools {

// What a scripted run asked the system to open and share, as one JSON line:
// {"urls":[...],"shared":[...]}.
std::string launcherReport(const engine::RecordingLauncher& launcher);

}  // namespace tools
