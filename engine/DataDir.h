#pragma once

#include <filesystem>

namespace engine {

// Where the program's data files live, found from the running executable so that a build tree,
// a moved build and an installed prefix all work: `<exe dir>/assets` when that folder exists
// (the build puts one beside its programs), else the installed `<exe dir>/<installed path>`
// (`../share/<data dir name>/assets` by default).
std::filesystem::path assetsDir();

// The same lookup for an executable at `exe`.
std::filesystem::path assetsDirFor(const std::filesystem::path& exe);

}  // namespace engine
