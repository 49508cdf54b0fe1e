#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace buildcheck {

// One `#include "..."` that goes against the arrows between the folders' libraries.
struct Crossing {
    std::string file;
    int line = 0;
    std::string header;  // as written
    std::string from;    // library of the including file
    std::string to;      // library of the included header
};

// The library a source path (relative to the source root) belongs to: engine (its core),
// engine_<service> for a service's folder under engine/ (engine_http, ...), engine_sdl, art,
// i18n, app, economy, services, dialogs, games_cards, games_<folder>, design, tools; "tests"
// and "bench" for those folders; "" for anything else (a header from outside the tree).
std::string libraryOf(std::string_view path);

// Whether code in library `from` may include headers of library `to`.
bool mayUse(std::string_view from, std::string_view to);

// The crossings in one file's text; `path` is the file's path relative to the source root.
// A header written without a folder, or starting with ./ or ../, is taken relative to the file.
std::vector<Crossing> crossingsIn(std::string_view path, std::string_view text);

// "file:line: from -> to (header)", one line for a report.
std::string describe(const Crossing& c);

struct TreeReport {
    int filesRead = 0;
    std::vector<Crossing> crossings;
};

// Every .cpp and .h under the checked folders of the source tree at `root`.
TreeReport crossingsInTree(const std::filesystem::path& root);

}  // namespace buildcheck
