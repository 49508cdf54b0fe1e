/*
 * Runs a script against the app: run strips the comment from each line, splits it into words and
 * passes both to execute, which finds the command in the table and calls its handler. A handler
 * that returns false has left its message in error_, and run prints that with the script's name
 * and line number and ends with code 2. The tree moves on only in the frames that commands run, so
 * input is followed by at least one frame before the next command looks at the result. Results go
 * to out_, errors to err_.
 */
#include "tools/ScriptRunner.h"

#include <charconv>
#include <cmath>
#include <istream>
#include <ostream>
#include <sstream>

#include "engine/Keys.h"
#include "engine/TreeDump.h"
#include "engine/backend/headless/HeadlessScreen.h"
#include "engine/render/Png.h"
#include "games/cards/KeptGames.h"
#include "i18n/Idioma.h"
#include "tools/AdsCommands.h"
#include "tools/AppContext.h"
#include "tools/HttpCommands.h"
#include "tools/LauncherReport.h"
#include "tools/ScriptValue.h"
#include "tools/ServiceCommands.h"
#include "tools/SolveCommands.h"
#include "tools/SpeechCommands.h"
#include "tools/StartupTrace.h"
#include "tools/StoreCommands.h"
#include "tools/VisiblePoint.h"

namespace tools {

namespace {
// `#` starts a comment at the start of a line or after blank space; inside a word it is part
// of a name, as in the card "Card07#3".
std::string withoutComment(const std::string& line) {
    // "tap A#1 # go" keeps "tap A#1 ": the first '#' follows a letter, the second a blank.
    for (std::size_t i = 0; i < line.size(); ++i)
        if (line[i] == '#' && (i == 0 || line[i - 1] == ' ' || line[i - 1] == '\t'))
            return line.substr(0, i);
    return line;
}

// Splits at any white space, so the '\r' of a CRLF line goes too.
std::vector<std::string> splitWords(const std::string& line) {
    std::vector<std::string> words;
    std::istringstream in(line);
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

// Everything after the first `n` words, as written (for values with spaces).
std::string restAfterWords(const std::string& line, std::size_t n) {
    // For "set-string K  a  b" and n = 2 the loop stops at the blank after K and the result is "a
    // b": blanks inside stay, those at both ends go. A line with no more than n words gives an
    // empty string.
    std::size_t pos = 0;
    for (std::size_t i = 0; i < n; ++i) {
        pos = line.find_first_not_of(" \t", pos);
        pos = line.find_first_of(" \t", pos);
        if (pos == std::string::npos) return {};
    }
    pos = line.find_first_not_of(" \t", pos);
    if (pos == std::string::npos) return {};
    const auto end = line.find_last_not_of(" \t\r");
    return line.substr(pos, end - pos + 1);
}

// The whole word has to be the number, so "5s" fails. For floating types from_chars also reads
// "inf" and "nan", which is why wait and setFloat test isfinite as well.
template <class T>
bool number(const std::string& s, T& out) {
    auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && ptr == s.data() + s.size();
}
}  // namespace

ScriptRunner::ScriptRunner(AppContext& app, engine::HeadlessScreen& screen, std::ostream& out,
                           std::ostream& err)
    : app_(app), screen_(screen), out_(out), err_(err) {}

int ScriptRunner::run(std::istream& script, const std::string& scriptName) {
    std::string line;
    // The count goes up in the loop's header, so blank and comment lines are counted although they
    // are skipped, and a message names the line as an editor shows it.
    for (int lineNo = 1; std::getline(script, line); ++lineNo) {
        const std::string code = withoutComment(line);
        const auto words = splitWords(code);
        if (words.empty()) continue;
        error_.clear();
        bool ok = false;
        // An exception from a command thus ends the run like any other failed command, with the
        // script's line in front of its text.
        try {
            ok = execute(words, code);
        } catch (const std::exception& e) {
            ok = fail(e.what());
        }
        if (!ok) {
            err_ << scriptName << ":" << lineNo << ": " << error_ << "\n";
            return 2;
        }
        // What a command printed is out before the next runs: a reader sees each line as soon
        // as it happened, even when the run is killed.
        out_.flush();
        // Reached only after a command that succeeded, so a failed one gives 2 even if it also
        // asked to quit.
        if (quit_ || app_.device().quitRequested() || app_.tree().quitRequested()) break;
    }
    out_.flush();
    // getline stops both at the end of the script and on a read error; only the second sets
    // badbit.
    if (script.bad()) {
        err_ << scriptName << ": cannot read the script\n";
        return 2;
    }
    return 0;
}

// Returning false lets a handler set its message and give up in one statement.
bool ScriptRunner::fail(std::string message) {
    error_ = std::move(message);
    return false;
}

// n leaves out the command's name, hence n + 1: "tap A" has two words for n = 1.
bool ScriptRunner::wantArgs(const Line& line, std::size_t n) {
    if (line.words.size() == n + 1) return true;
    return fail("expected \"" + std::string(line.command.forms.front()) + "\"");
}

// For commands whose last value may hold blanks. The words beyond n are not used one by one; the
// handler takes that value from the text with restAfterWords.
bool ScriptRunner::wantAtLeast(const Line& line, std::size_t n) {
    if (line.words.size() >= n + 1) return true;
    return fail("expected \"" + std::string(line.command.forms.front()) + "\"");
}

// When this gives null the message is already set, so a caller just returns false.
engine::Node* ScriptRunner::node(const std::string& path) {
    engine::Node* n = app_.tree().findPath(path);
    if (!n) fail("no node \"" + path + "\"");
    return n;
}

void ScriptRunner::frames(std::int64_t count) {
    for (std::int64_t i = 0; i < count; ++i) app_.tree().runFrame(kFrame);
}

// World y grows upwards and screen y downwards, so the rectangle starts at the lower left corner.
// If the top of the screen is at y = 960 and the bottom at -960, the result has y = -960 and a
// height of 1920.
engine::Rect ScriptRunner::screenArea() const {
    const auto& cam = app_.tree().camera();
    const engine::Vec2 topLeft = cam.screenToWorld({0, 0});
    const engine::Vec2 bottomRight = cam.screenToWorld(
        {static_cast<float>(cam.screenWidth()), static_cast<float>(cam.screenHeight())});
    return {topLeft.x, bottomRight.y, bottomRight.x - topLeft.x, topLeft.y - bottomRight.y};
}

// Finds the point in world space and converts it, since the input takes screen positions. `at` is
// written only on success.
bool ScriptRunner::pressPoint(const engine::Node& n, const std::string& path, engine::Vec2& at) {
    const PressPoint p = visiblePoint(app_.tree(), n, screenArea());
    if (!p.point) return fail("node \"" + path + "\" " + p.whyNot);
    at = app_.tree().camera().worldToScreen(engine::Vec3{p.point->x, p.point->y, 0});
    return true;
}

bool ScriptRunner::tap(const std::string& path) {
    engine::Node* n = node(path);
    engine::Vec2 at;
    if (!n || !pressPoint(*n, path, at)) return false;
    // Press and release are both handed in before the one frame runs.
    app_.tree().input().pointerDown(at);
    app_.tree().input().pointerUp(at);
    frames(1);
    return true;
}

bool ScriptRunner::drag(const std::string& path, const std::string& target) {
    engine::Node* from = node(path);
    engine::Vec2 a;
    if (!from || !pressPoint(*from, path, a)) return false;
    engine::Node* to = node(target);
    if (!to) return false;
    auto& cam = app_.tree().camera();
    // A pile its cards cover still takes a drop: then the release is at its centre. The dragged
    // cards leave, so they do not cover the target.
    const PressPoint drop = visiblePoint(app_.tree(), *to, screenArea(), from);
    // Fixed before the press: a target that moves during the drag is not followed.
    const engine::Vec2 b = drop.point
                               ? cam.worldToScreen(engine::Vec3{drop.point->x, drop.point->y, 0})
                               : cam.worldToScreen(to->position());
    auto& input = app_.tree().input();
    input.pointerDown(a);
    frames(1);
    for (int i = 1; i <= kDragSteps; ++i) {
        // The last round has i = kDragSteps and so a fraction of 1, which puts the pointer on b
        // before it is released. Each step gets its own frame, so the tree sees a movement and not
        // a jump.
        input.pointerMove(a + (b - a) * (static_cast<float>(i) / kDragSteps));
        frames(1);
    }
    input.pointerUp(b);
    frames(1);
    return true;
}

bool ScriptRunner::expect(const std::string& path, const std::string& field,
                          const std::string& value) {
    engine::Node* n = node(path);
    if (!n) return false;
    // Reads back the node's own dump, so expect knows just the fields that dump prints. No frame
    // runs here: the node is compared as the last command left it.
    const auto dumped = nlohmann::json::parse(engine::dumpNode(*n));
    if (!dumped.contains(field))
        return fail("expect " + path + ": unknown field \"" + field + "\"");
    const nlohmann::json& actual = dumped.at(field);
    if (ScriptValue::matches(value, actual)) return true;
    return fail("expect " + path + " " + field + ": expected " +
                ScriptValue::show(ScriptValue::read(value)) + ", got " + ScriptValue::show(actual));
}

// w is never empty, since run skips lines without words. A handler gets the words and the text,
// because splitting loses the blanks inside a value.
bool ScriptRunner::execute(const std::vector<std::string>& w, const std::string& line) {
    for (const Command& c : commands())
        if (c.name == w[0]) return (this->*c.run)(Line{c, w, line});
    return fail("unknown command \"" + w[0] + "\"");
}

bool ScriptRunner::load(const Line& l) {
    if (!wantArgs(l, 1)) return false;
    const std::string& screen = l.words[1];
    if (!app_.tree().hasScreen(screen)) return fail("no screen \"" + screen + "\"");
    app_.tree().loadScreen(screen);
    frames(1);  // the switch happens at the end of this frame
    return true;
}

bool ScriptRunner::wait(const Line& l) {
    double seconds = 0;
    if (!wantArgs(l, 1)) return false;
    const std::string& text = l.words[1];
    // "nan" would slip past the test for less than zero, as any comparison with it is false;
    // isfinite catches it.
    if (!number(text, seconds) || seconds < 0 || !std::isfinite(seconds))
        return fail("malformed number \"" + text + "\"");
    if (seconds > kMaxWait) return fail("wait " + text + " is longer than a day (86400 seconds)");
    // Rounds to the nearest whole frame: if a frame lasted 1/60 s, 0.5 would run 30 frames and
    // 0.001 none.
    frames(std::llround(seconds / kFrame));
    // Comes after the wait's own frames, so that requests started in them are covered too. The
    // frames run here are on top of the seconds asked for.
    settleHttp(app_, [this] { frames(1); });
    // Scripted time runs faster than the disk: the wait gives the kept game's writer the time
    // the same wait would in a window.
    cards::KeptGames::settle(app_.tree());
    return true;
}

// The handler the table points to; it checks the words and leaves the work to the overload that
// takes a path.
bool ScriptRunner::tap(const Line& l) {
    return wantArgs(l, 1) && tap(l.words[1]);
}

bool ScriptRunner::drag(const Line& l) {
    return wantArgs(l, 2) && drag(l.words[1], l.words[2]);
}

bool ScriptRunner::key(const Line& l) {
    if (!wantArgs(l, 1)) return false;
    const auto key = engine::parseKeyPress(l.words[1]);
    if (!key) return fail("unknown key \"" + l.words[1] + "\"");
    app_.tree().input().keyPress(*key);
    frames(1);
    return true;
}

bool ScriptRunner::expect(const Line& l) {
    if (!wantAtLeast(l, 3)) return false;
    // The value starts at the fourth word of the text, so "expect A text Two words" compares with
    // "Two words".
    return expect(l.words[1], l.words[2], restAfterWords(l.text, 3));
}

bool ScriptRunner::dump(const Line& l) {
    if (!wantArgs(l, 0)) return false;
    out_ << engine::dumpTree(app_.tree()) << "\n";
    return true;
}

bool ScriptRunner::screenshot(const Line& l) {
    if (!wantAtLeast(l, 1)) return false;
    std::string error;
    // Draws without running a frame, so the picture shows the state the last command left. The
    // file name is the rest of the line and may hold blanks.
    screen_.draw(app_.tree(), true);
    traceFirstFrame();
    if (!engine::savePng(screen_.capture(), restAfterWords(l.text, 1), &error))
        return fail("screenshot failed: " + error);
    return true;
}

bool ScriptRunner::setInt(const Line& l) {
    std::int32_t v = 0;
    if (!wantArgs(l, 2)) return false;
    // A value beyond 32 bits is an error and does not wrap: 2147483647 passes, 2147483648 does
    // not.
    if (!number(l.words[2], v)) return fail("malformed number \"" + l.words[2] + "\"");
    app_.prefs().setInt(l.words[1], v);
    return true;
}

bool ScriptRunner::setFloat(const Line& l) {
    float v = 0;
    if (!wantArgs(l, 2)) return false;
    if (!number(l.words[2], v) || !std::isfinite(v))
        return fail("malformed number \"" + l.words[2] + "\"");
    app_.prefs().setFloat(l.words[1], v);
    return true;
}

bool ScriptRunner::setString(const Line& l) {
    // The key alone is enough: "set-string K" stores an empty string.
    if (!wantAtLeast(l, 1)) return false;
    auto& prefs = app_.prefs();
    prefs.setString(l.words[1], restAfterWords(l.text, 2));
    // A new language takes effect on the next screen, as after the language chooser.
    if (l.words[1] == i18n::Idioma::IDIOMA) i18n::Idioma::updateTranslations(prefs);
    return true;
}

bool ScriptRunner::deleteKey(const Line& l) {
    if (!wantArgs(l, 1)) return false;
    app_.prefs().deleteKey(l.words[1]);
    return true;
}

bool ScriptRunner::prefs(const Line& l) {
    if (!wantArgs(l, 0)) return false;
    out_ << app_.prefs().toJson() << "\n";
    return true;
}

bool ScriptRunner::sounds(const Line& l) {
    if (!wantArgs(l, 0)) return false;
    out_ << "{\"sounds\":" << app_.audio().playedCount() << "}\n";
    return true;
}

bool ScriptRunner::opened(const Line& l) {
    if (!wantArgs(l, 0)) return false;
    const engine::RecordingLauncher* launcher = app_.recordingLauncher();
    if (!launcher) return fail("this run opens links for real; nothing is recorded");
    out_ << launcherReport(*launcher) << "\n";
    return true;
}

bool ScriptRunner::spoken(const Line& l) {
    // printSpoken is given error_ to write to, so fail is not called here.
    return wantArgs(l, 0) && printSpoken(app_, out_, error_);
}

bool ScriptRunner::httpBase(const Line& l) {
    return wantArgs(l, 1) && setHttpBase(app_, l.words[1], error_);
}

bool ScriptRunner::http(const Line& l) {
    if (!wantArgs(l, 0)) return false;
    out_ << app_.http().logJson() << "\n";
    return true;
}

bool ScriptRunner::service(const Line& l) {
    // The words are checked by runServiceCommand, which returns an empty string for success. The
    // text after the second word goes along as written, so blanks inside it survive.
    const std::string error = runServiceCommand(app_, l.words, restAfterWords(l.text, 2), out_);
    return error.empty() || fail(error);
}

bool ScriptRunner::ads(const Line& l) {
    if (!runAdsCommand(app_, l.words, out_, error_)) return false;
    if (l.words[0] == "ads-show") frames(1);  // the network's reports arrive in the next frame
    return true;
}

bool ScriptRunner::solver(const Line& l) {
    if (!runSolveCommand(app_, l.words, out_, error_)) return false;
    if (l.words[0] == "deal") frames(1);  // the new deal's screen loads at the end of this frame
    return true;
}

bool ScriptRunner::store(const Line& l) {
    const std::string error = runStoreCommand(app_, l.words, out_);
    return error.empty() || fail(error);
}

bool ScriptRunner::quit(const Line& l) {
    if (!wantArgs(l, 0)) return false;
    // Only sets the flag; run leaves its loop once this handler has returned, and the run ends
    // with 0 unless the script could not be read.
    quit_ = true;
    return true;
}

}  // namespace tools
