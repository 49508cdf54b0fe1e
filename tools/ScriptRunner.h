#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>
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

    struct Line;
    // A command of the script language: its name, the forms `--help` shows (the first is the
    // one a wrong line is told), and the member that runs it.
    struct Command {
        std::string_view name;
        std::vector<std::string_view> forms;
        bool (ScriptRunner::*run)(const Line&);
    };
    // One script line as its command sees it.
    struct Line {
        const Command& command;
        const std::vector<std::string>& words;
        const std::string& text;  // without its comment, for values with spaces
    };
    // Every command, in the order `--help` lists them: the runner takes these and no other.
    static const std::vector<Command>& commands();
    // The commands' forms for `--help`, " | " between them, in lines of at most `width`
    // characters that start with `indent` spaces.
    static std::string commandsHelp(std::size_t indent, std::size_t width);

  private:
    // Runs one line's words; false with `error_` set when the line is bad. Sets quit_.
    bool execute(const std::vector<std::string>& words, const std::string& line);
    bool fail(std::string message);
    // Exactly `n` words after the command, else the command's first form is the error.
    bool wantArgs(const Line& line, std::size_t n);
    // At least `n` words after it (the last may be text with spaces).
    bool wantAtLeast(const Line& line, std::size_t n);
    engine::Node* node(const std::string& path);
    void frames(std::int64_t count);
    // The world area the screen shows: a finger presses nowhere else.
    engine::Rect screenArea() const;
    // The screen point where `n` shows; false with `error_` set when nothing of it shows.
    bool pressPoint(const engine::Node& n, const std::string& path, engine::Vec2& at);
    bool tap(const std::string& path);
    bool drag(const std::string& path, const std::string& target);
    bool expect(const std::string& path, const std::string& field, const std::string& value);

    // The commands, one member each (the table is in ScriptCommands.cpp).
    bool load(const Line& line);
    bool wait(const Line& line);
    bool tap(const Line& line);
    bool drag(const Line& line);
    bool key(const Line& line);
    bool expect(const Line& line);
    bool dump(const Line& line);
    bool screenshot(const Line& line);
    bool setInt(const Line& line);
    bool setFloat(const Line& line);
    bool setString(const Line& line);
    bool deleteKey(const Line& line);
    bool prefs(const Line& line);
    bool sounds(const Line& line);
    bool opened(const Line& line);
    bool spoken(const Line& line);
    bool httpBase(const Line& line);
    bool http(const Line& line);
    bool service(const Line& line);
    bool ads(const Line& line);
    bool solver(const Line& line);
    bool store(const Line& line);
    bool quit(const Line& line);

    AppContext& app_;
    engine::HeadlessScreen& screen_;
    std::ostream& out_;
    std::ostream& err_;
    std::string error_;
    bool quit_ = false;
};

}  // namespace tools
