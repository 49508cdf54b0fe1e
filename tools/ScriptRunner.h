#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace engine {
class HeadlessScreen;
class Node;
}  // namespace engine

namespace tools {

class AppContext;

// Runs a script of commands against a headless program: load, wait, tap, drag, key,
// preference edits, dumps and screenshots. Output goes to `out`, errors to `err`.
class ScriptRunner {
  public:
    static constexpr double kFrame = 1.0 / 60.0;
    // A drag moves in at least this many steps, one frame apart.
    static constexpr int kDragSteps = 8;

    ScriptRunner(AppContext& app, engine::HeadlessScreen& screen, std::ostream& out,
                 std::ostream& err);

    // Runs every line; 0 when the script ran to its end or `quit`, 2 at the first bad line
    // (one line on `err` naming the script and line).
    int run(std::istream& script, const std::string& scriptName);

  private:
    // Runs one line's words; false with `error_` set when the line is bad. Sets quit_.
    bool execute(const std::vector<std::string>& words, const std::string& line);
    bool fail(std::string message);
    bool wantArgs(const std::vector<std::string>& words, std::size_t n, const char* form);
    engine::Node* node(const std::string& path);
    void frames(int count);
    bool tap(const std::string& path);
    bool drag(const std::string& path, const std::string& target);

    AppContext& app_;
    engine::HeadlessScreen& screen_;
    std::ostream& out_;
    std::ostream& err_;
    std::string error_;
    bool quit_ = false;
};

}  // namespace tools
