#pragma once

#include <string>
#include <vector>

#include "app/Logs.h"
#include "engine/Diagnostics.h"

namespace app::test {

// The program's log lines while it lives, instead of stderr, with logging on: a menu shown by
// an earlier test of the same run may have switched it off.
class LogLines {
  public:
    LogLines() : wasOn_(Logs::isDebug) { Logs::isDebug = true; }
    ~LogLines() { Logs::isDebug = wasOn_; }
    LogLines(const LogLines&) = delete;
    LogLines& operator=(const LogLines&) = delete;

    std::vector<std::string> lines() const { return capture_.lines(); }

  private:
    bool wasOn_;
    engine::DiagnosticsCapture capture_;
};

}  // namespace app::test
