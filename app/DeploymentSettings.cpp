/*
 * Finds, reads and parses the settings file into a map sorted by key. defaultPath picks the file,
 * load reads it whole and hands the text to parse, and get and has query the result. An unreadable
 * file or a malformed line leads to a warning, and the program goes on with what it has.
 */
#include "app/DeploymentSettings.h"

#include <cstdlib>
#include <fstream>
#include <iterator>

#include "engine/DataDir.h"
#include "engine/Diagnostics.h"

namespace app {

namespace {
std::string_view trimmed(std::string_view s) {
    // The set includes '\r', so files with Windows line ends give the same values.
    const auto first = s.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    const auto last = s.find_last_not_of(" \t\r\n");
    return s.substr(first, last - first + 1);
}
}  // namespace

DeploymentSettings DeploymentSettings::parse(std::string_view text, std::string_view origin) {
    DeploymentSettings out;
    std::size_t lineNo = 0;
    while (!text.empty()) {
        const auto end = text.find('\n');
        // On a last line without a newline, end is npos and substr takes all that is left.
        const std::string_view raw = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        ++lineNo;
        const std::string_view line = trimmed(raw);
        if (line.empty() || line.front() == '#') continue;
        const auto eq = line.find('=');
        // Splits at the first '=', so "a = b=c" gives key "a" and value "b=c". A missing '=' and
        // an empty key both end in the warning below.
        const std::string_view key =
            eq == std::string_view::npos ? "" : trimmed(line.substr(0, eq));
        if (key.empty()) {
            engine::diagnostic("warning: " + std::string(origin) + ":" + std::to_string(lineNo) +
                               ": not a `key = value` line");
            continue;
        }
        // A repeated key keeps its last value. "key =" stores an empty value: has() then returns
        // true, though get() gives the same result as for a missing key.
        out.values_[std::string(key)] = std::string(trimmed(line.substr(eq + 1)));
    }
    return out;
}

DeploymentSettings DeploymentSettings::load(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        engine::diagnostic("warning: deployment settings: cannot read " + file.string());
        return {};
    }
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    return parse(text, file.string());
}

std::filesystem::path DeploymentSettings::defaultPath() {
    // A variable that is set but empty counts as not set.
    if (const char* env = std::getenv(kEnvironmentVariable); env && *env) return env;
#ifdef APP_DEPLOYMENT_FILE
    return APP_DEPLOYMENT_FILE;
#else
    return engine::assetsDir() / "deployment.ini";
#endif
}

std::string DeploymentSettings::get(std::string_view key) const {
    const auto it = values_.find(key);
    return it == values_.end() ? std::string() : it->second;
}

bool DeploymentSettings::has(std::string_view key) const {
    return values_.find(key) != values_.end();
}

}  // namespace app
