#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The program's one diagnostics sink: warnings of the engine and the shell end here. Each call is
// one line, written to stderr in a single write so lines of different threads never interleave.
void diagnostic(std::string_view line);

// Collects diagnostic lines instead of writing them, for as long as it lives (for tests). The
// newest capture gets the lines; when it ends, the one before it (or stderr) gets them again.
class DiagnosticsCapture {
  public:
    DiagnosticsCapture();
    ~DiagnosticsCapture();
    DiagnosticsCapture(const DiagnosticsCapture&) = delete;
    DiagnosticsCapture& operator=(const DiagnosticsCapture&) = delete;

    // What was written so far, one element per line (a text with line breaks gives several).
    std::vector<std::string> lines() const;

  private:
    friend void diagnostic(std::string_view line);

    DiagnosticsCapture* previous_;
    std::vector<std::string> lines_;
};

}  // namespace engine
