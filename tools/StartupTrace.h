#pragma once

#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace tools {

// With SOLITAIRE_TRACE_STARTUP set, tells on stderr when a stage of the start-up ended, on the
// monotonic clock, so a launcher can split the start-up from the outside: "main" (libraries
// loaded), "setup" (services and pictures), "video" (window open), "paint" (first frame drawn)
// and "present" (shown).
inline void traceStartup(const char* stage) {
    if (!std::getenv("SOLITAIRE_TRACE_STARTUP")) return;
    const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(
                        std::chrono::steady_clock::now().time_since_epoch())
                        .count();
    std::fprintf(stderr, "startup-%s-monotonic-ns %lld\n", stage, static_cast<long long>(ns));
    std::fflush(stderr);
}

// The first frame has been drawn and shown (once per run).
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

// With SOLITAIRE_TRACE_PRESENTS set, tells on stderr each time a changed picture is shown, so
// the gaps between shown pictures can be read from the outside.
inline void tracePresent() {
    static const bool on = std::getenv("SOLITAIRE_TRACE_PRESENTS") != nullptr;
    if (!on) return;
    const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(
                        std::chrono::steady_clock::now().time_since_epoch())
                        .count();
    std::fprintf(stderr, "present-monotonic-ns %lld\n", static_cast<long long>(ns));
    std::fflush(stderr);
}

}  // namespace tools
