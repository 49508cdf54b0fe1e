#include "tests/build/IncludeArrows.h"

#include <array>
#include <fstream>
#include <iterator>
#include <regex>
#include <sstream>

namespace buildcheck {

namespace {

// Used twice: as the folders to walk, and as the names libraryOf accepts as they stand. "tests"
// and "bench" are absent, so their own files are not walked.
constexpr std::array<std::string_view, 11> kCheckedFolders = {
    "engine",  "art",   "i18n",  "app",    "economy", "services",
    "dialogs", "shell", "games", "design", "tools"};

// engine/ holds its core at the top and one folder per platform service; each service's
// folder is a library of its own here, so the arrows between them can be read.
constexpr std::array<std::string_view, 10> kEngineServices = {
    "ads",  "audio",    "clock", "device",    "gameservice",
    "http", "launcher", "prefs", "purchases", "speech"};

bool isEngineService(std::string_view lib) {
    return lib.starts_with("engine_") && lib != "engine_sdl";
}

// The services a service's folder may use besides the core: the advertising stage reads the
// device, the game service the clock, speech is heard through the audio output.
bool serviceMayUse(std::string_view from, std::string_view to) {
    return (from == "engine_ads" && to == "engine_device") ||
           (from == "engine_gameservice" && to == "engine_clock") ||
           (from == "engine_speech" && to == "engine_audio");
}

bool isGame(std::string_view lib) {
    return lib.starts_with("games_") && lib != "games_cards";
}

// The pieces are views into path and live only as long as its text does. An empty path gives none,
// and a trailing slash adds no empty piece.
std::vector<std::string_view> segments(std::string_view path) {
    std::vector<std::string_view> out;
    while (!path.empty()) {
        const auto slash = path.find('/');
        out.push_back(path.substr(0, slash));
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
    return out;
}

// The header's path from the source root, the way the include path resolves it here: headers
// are written from the root, except bare names and ./ ../ paths, which are the file's own.
std::string resolved(std::string_view file, std::string_view header) {
    const bool local = header.find('/') == std::string_view::npos || header.starts_with("./") ||
                       header.starts_with("../");
    if (!local) return std::string(header);
    // From games/spider/Deal.cpp, "../klondike/Card.h" becomes games/klondike/Card.h; without the
    // normalising step the ".." would remain and hide which game is meant.
    return (std::filesystem::path(file).parent_path() / header).lexically_normal().generic_string();
}

}  // namespace

std::string libraryOf(std::string_view path) {
    const auto s = segments(path);
    if (s.size() < 2) return "";
    const std::string_view top = s[0];
    if (top == "tests" || top == "bench") return std::string(top);
    if (top == "engine") {
        if (s.size() > 3 && s[1] == "backend" && s[2] == "sdl") return "engine_sdl";
        for (const auto service : kEngineServices)
            if (s.size() > 2 && s[1] == service) return "engine_" + std::string(service);
        return "engine";
    }
    if (top == "games") return s.size() > 2 ? "games_" + std::string(s[1]) : "";
    for (const auto folder : kCheckedFolders)
        if (top == folder) return std::string(top);
    return "";
}

bool mayUse(std::string_view from, std::string_view to) {
    if (to.empty() || from == to) return true;
    // Inside engine/: the core and the window backend see every service, which hands them to
    // the tree; a service sees the core and the few services it is built on.
    if (isEngineService(to)) {
        if (from == "engine" || from == "engine_sdl") return true;
        if (isEngineService(from)) return serviceMayUse(from, to);
        to = "engine";
    }
    if (isEngineService(from)) return to == "engine";
    if (to == "tests" || to == "bench") return false;
    if (from == "tools" || from == "tests" || from == "bench") return true;
    if (from == "design") return to != "tools";
    auto among = [to](std::initializer_list<std::string_view> allowed) {
        for (const auto a : allowed)
            if (to == a) return true;
        return false;
    };
    if (isGame(from))
        return among(
            {"games_cards", "engine", "app", "i18n", "economy", "services", "dialogs", "shell"});
    if (from == "games_cards" || from == "engine_sdl" || from == "art" || from == "i18n")
        return to == "engine";
    if (from == "app") return among({"engine", "i18n"});
    if (from == "economy" || from == "services") return among({"engine", "app", "i18n"});
    if (from == "dialogs") return among({"engine", "app", "i18n", "economy", "services"});
    if (from == "shell") return among({"engine", "app", "i18n", "economy", "services", "dialogs"});
    return false;  // engine, and anything unknown, uses nothing else
}

std::vector<Crossing> crossingsIn(std::string_view path, std::string_view text) {
    // Static, so the pattern is compiled once and not for each file. The anchor at the line start
    // skips includes quoted inside a // comment, and angle brackets never match.
    static const std::regex include(R"re(^\s*#\s*include\s*"([^"]+)")re");
    const std::string from = libraryOf(path);
    std::vector<Crossing> out;
    std::istringstream in{std::string(text)};
    std::string line;
    // The count goes up in the loop header, so lines skipped by continue are still numbered.
    for (int n = 1; std::getline(in, line); ++n) {
        std::smatch m;
        if (!std::regex_search(line, m, include)) continue;
        const std::string header = m[1];
        const std::string to = libraryOf(resolved(path, header));
        if (!mayUse(from, to)) out.push_back({std::string(path), n, header, from, to});
    }
    return out;
}

std::string describe(const Crossing& c) {
    return c.file + ":" + std::to_string(c.line) + ": " + c.from + " -> " + c.to + " (\"" +
           c.header + "\")";
}

TreeReport crossingsInTree(const std::filesystem::path& root) {
    TreeReport report;
    for (const auto folder : kCheckedFolders) {
        const auto dir = root / folder;
        // A folder that is missing is passed over; the directory iterator would throw on it.
        if (!std::filesystem::is_directory(dir)) continue;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(dir)) {
            const auto ext = entry.path().extension();
            if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
            std::ifstream in(entry.path(), std::ios::binary);
            const std::string text{std::istreambuf_iterator<char>(in),
                                   std::istreambuf_iterator<char>()};
            // Relative to the root and with forward slashes on every platform, as segments splits
            // on '/' alone.
            const auto rel = entry.path().lexically_relative(root).generic_string();
            ++report.filesRead;
            for (auto& c : crossingsIn(rel, text)) report.crossings.push_back(std::move(c));
        }
    }
    return report;
}

}  // namespace buildcheck
