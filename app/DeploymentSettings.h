#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace app {

// The values that identify one deployment of the app (ad units, store and service
// identifiers, endpoints, the support address), read from a settings file so that none of
// them is built into the code.
//
// The file holds one `key = value` per line; lines starting with '#' are comments, blank
// lines are ignored, spaces around keys and values are dropped. Which file is read:
//   1. the file named by the environment variable SOLITAIRE_DEPLOYMENT, when set at start-up;
//   2. else the file named by the compile definition APP_DEPLOYMENT_FILE, when the build sets it;
//   3. else "deployment.ini" in the data folder (engine::assetsDir()).
class DeploymentSettings {
  public:
    static constexpr const char* kEnvironmentVariable = "SOLITAIRE_DEPLOYMENT";

    // Settings from the text of a settings file; a line without '=' is skipped with a warning
    // (one for them all when there are many). Binary data gives no settings, with one warning.
    static DeploymentSettings parse(std::string_view text, std::string_view origin = "settings");
    // Settings from a file; a missing or unreadable one (a folder, a FIFO) gives no settings,
    // with one warning on stderr, and is never waited on.
    static DeploymentSettings load(const std::filesystem::path& file);
    // The file this run reads (see above).
    static std::filesystem::path defaultPath();

    // The value of `key`, or "" when the file does not set it.
    std::string get(std::string_view key) const;
    // Whether the file sets `key`.
    bool has(std::string_view key) const;
    // Every setting, sorted by key.
    const std::map<std::string, std::string, std::less<>>& entries() const { return values_; }

  private:
    std::map<std::string, std::string, std::less<>> values_;
};

}  // namespace app
