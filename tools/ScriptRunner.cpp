#include "tools/ScriptRunner.h"

#include <charconv>
#include <cmath>
#include <istream>
#include <ostream>
#include <sstream>

#include "engine/TreeDump.h"
#include "engine/backend/headless/HeadlessScreen.h"
#include "engine/render/Png.h"
#include "i18n/Idioma.h"
#include "tools/AppContext.h"
#include "tools/StartupTrace.h"

namespace tools {

namespace {
std::vector<std::string> splitWords(const std::string& line) {
    std::vector<std::string> words;
    std::istringstream in(line);
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

// Everything after the first `n` words, as written (for values with spaces).
std::string restAfterWords(const std::string& line, std::size_t n) {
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
    for (int lineNo = 1; std::getline(script, line); ++lineNo) {
        const auto hash = line.find('#');
        const std::string code = hash == std::string::npos ? line : line.substr(0, hash);
        const auto words = splitWords(code);
        if (words.empty()) continue;
        error_.clear();
        bool ok = false;
        try {
            ok = execute(words, code);
        } catch (const std::exception& e) {
            ok = fail(e.what());
        }
        if (!ok) {
            err_ << scriptName << ":" << lineNo << ": " << error_ << "\n";
            return 2;
        }
        if (quit_ || app_.device().quitRequested() || app_.tree().quitRequested()) break;
    }
    out_.flush();
    return 0;
}

bool ScriptRunner::fail(std::string message) {
    error_ = std::move(message);
    return false;
}

bool ScriptRunner::wantArgs(const std::vector<std::string>& words, std::size_t n,
                            const char* form) {
    if (words.size() == n + 1) return true;
    return fail(std::string("expected \"") + form + "\"");
}

engine::Node* ScriptRunner::node(const std::string& path) {
    engine::Node* n = app_.tree().findPath(path);
    if (!n) fail("no node \"" + path + "\"");
    return n;
}

void ScriptRunner::frames(int count) {
    for (int i = 0; i < count; ++i) app_.tree().runFrame(kFrame);
}

bool ScriptRunner::tap(const std::string& path) {
    engine::Node* n = node(path);
    if (!n) return false;
    const engine::Vec2 at = app_.tree().camera().worldToScreen(n->position());
    app_.tree().input().pointerDown(at);
    app_.tree().input().pointerUp(at);
    frames(1);
    return true;
}

bool ScriptRunner::drag(const std::string& path, const std::string& target) {
    engine::Node* from = node(path);
    if (!from) return false;
    engine::Node* to = node(target);
    if (!to) return false;
    auto& cam = app_.tree().camera();
    const engine::Vec2 a = cam.worldToScreen(from->position());
    const engine::Vec2 b = cam.worldToScreen(to->position());
    auto& input = app_.tree().input();
    input.pointerDown(a);
    frames(1);
    for (int i = 1; i <= kDragSteps; ++i) {
        input.pointerMove(a + (b - a) * (static_cast<float>(i) / kDragSteps));
        frames(1);
    }
    input.pointerUp(b);
    frames(1);
    return true;
}

bool ScriptRunner::execute(const std::vector<std::string>& w, const std::string& line) {
    const std::string& cmd = w[0];
    auto& tree = app_.tree();
    auto& prefs = app_.prefs();
    if (cmd == "load") {
        if (!wantArgs(w, 1, "load SCREEN")) return false;
        if (!tree.hasScreen(w[1])) return fail("no screen \"" + w[1] + "\"");
        tree.loadScreen(w[1]);
        frames(1);  // the switch happens at the end of this frame
        return true;
    }
    if (cmd == "wait") {
        double seconds = 0;
        if (!wantArgs(w, 1, "wait SECONDS")) return false;
        if (!number(w[1], seconds) || seconds < 0 || !std::isfinite(seconds))
            return fail("malformed number \"" + w[1] + "\"");
        frames(static_cast<int>(std::lround(seconds / kFrame)));
        return true;
    }
    if (cmd == "tap") return wantArgs(w, 1, "tap PATH") && tap(w[1]);
    if (cmd == "drag") return wantArgs(w, 2, "drag PATH TARGET") && drag(w[1], w[2]);
    if (cmd == "key") {
        if (!wantArgs(w, 1, "key escape")) return false;
        if (w[1] != "escape") return fail("unknown key \"" + w[1] + "\"");
        tree.input().backKey();
        frames(1);
        return true;
    }
    if (cmd == "set-int") {
        std::int32_t v = 0;
        if (!wantArgs(w, 2, "set-int KEY V")) return false;
        if (!number(w[2], v)) return fail("malformed number \"" + w[2] + "\"");
        prefs.setInt(w[1], v);
        return true;
    }
    if (cmd == "set-float") {
        float v = 0;
        if (!wantArgs(w, 2, "set-float KEY V")) return false;
        if (!number(w[2], v) || !std::isfinite(v)) return fail("malformed number \"" + w[2] + "\"");
        prefs.setFloat(w[1], v);
        return true;
    }
    if (cmd == "set-string") {
        if (w.size() < 2) return fail("expected \"set-string KEY V\"");
        prefs.setString(w[1], restAfterWords(line, 2));
        // A new language takes effect on the next screen, as after the language chooser.
        if (w[1] == i18n::Idioma::IDIOMA) i18n::Idioma::updateTranslations(prefs);
        return true;
    }
    if (cmd == "delete-key") {
        if (!wantArgs(w, 1, "delete-key KEY")) return false;
        prefs.deleteKey(w[1]);
        return true;
    }
    if (cmd == "dump") {
        if (!wantArgs(w, 0, "dump")) return false;
        out_ << engine::dumpTree(tree) << "\n";
        return true;
    }
    if (cmd == "prefs") {
        if (!wantArgs(w, 0, "prefs")) return false;
        out_ << prefs.toJson() << "\n";
        return true;
    }
    if (cmd == "sounds") {
        if (!wantArgs(w, 0, "sounds")) return false;
        out_ << "{\"sounds\":" << app_.audio().playedCount() << "}\n";
        return true;
    }
    if (cmd == "screenshot") {
        if (w.size() < 2) return fail("expected \"screenshot FILE.png\"");
        std::string error;
        screen_.draw(tree, true);
        traceFirstFrame();
        if (!engine::savePng(screen_.capture(), restAfterWords(line, 1), &error))
            return fail("screenshot failed: " + error);
        return true;
    }
    if (cmd == "quit") {
        if (!wantArgs(w, 0, "quit")) return false;
        quit_ = true;
        return true;
    }
    return fail("unknown command \"" + cmd + "\"");
}

}  // namespace tools
