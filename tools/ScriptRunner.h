#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

#include "engine/Math.h"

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
    // The longest `wait`, in seconds: a day.
    static constexpr double kMaxWait = 86400;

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
    void frames(std::int64_t count);
    // The world area the screen shows: a finger presses nowhere else.
    engine::Rect screenArea() const;
    // The screen point where `n` shows; false with `error_` set when nothing of it shows.
    bool pressPoint(const engine::Node& n, const std::string& path, engine::Vec2& at);
    bool tap(const std::string& path);
    bool drag(const std::string& path, const std::string& target);
    bool expect(const std::string& path, const std::string& field, const std::string& value);

    AppContext& app_;
    engine::HeadlessScreen& screen_;
    std::ostream& out_;
    std::ostream& err_;
    std::string error_;
    bool quit_ = false;
};

}  // namespace tools
