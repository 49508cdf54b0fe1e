#pragma once

#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace tools {

// With SOLITAIRE_TRACE_STARTUP set, tells on stderr when the first frame has been drawn, on the
// monotonic clock, so a launcher can measure the start-up from the outside.
inline void traceFirstFrame() {
    static bool done = false;
    if (done || !std::getenv("SOLITAIRE_TRACE_STARTUP")) return;
    done = true;
    const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(
                        std::chrono::steady_clock::now().time_since_epoch())
                        .count();
    std::fprintf(stderr, "first-frame-monotonic-ns %lld\n", static_cast<long long>(ns));
    std::fflush(stderr);
}

}  // namespace tools
