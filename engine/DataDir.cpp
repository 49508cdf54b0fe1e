#include "engine/DataDir.h"

#include <system_error>

#ifndef APP_INSTALLED_ASSETS
#define APP_INSTALLED_ASSETS "../share/" APP_DATA_DIR_NAME "/assets"
#endif

namespace engine {

std::filesystem::path assetsDirFor(const std::filesystem::path& exe) {
    const auto dir = exe.parent_path();
    std::error_code ec;
    if (std::filesystem::is_directory(dir / "assets", ec)) return dir / "assets";
    return (dir / APP_INSTALLED_ASSETS).lexically_normal();
}

std::filesystem::path assetsDir() {
    std::error_code ec;
    // /proc/self/exe names the real file even when started through a symlink or a relative path.
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) exe.clear();  // no procfs: look beside the working folder
    return assetsDirFor(exe);
}

}  // namespace engine
