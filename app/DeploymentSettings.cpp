/*
 * Turns a small text file into a sorted map of keys and values that the getters look up. Loading
 * reads the file under a size limit and hands the text to the parser, which rejects binary input
 * whole, then walks it line by line and notes the numbers of bad lines. Problems end in a warning
 * and an empty or partial map, so callers meet unset keys rather than an error.
 */
#include "app/DeploymentSettings.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "engine/DataDir.h"
#include "engine/Diagnostics.h"
#include "engine/ReadFile.h"

namespace app {

namespace {
// The result is a view into `s`, so the underlying text must outlive it; a text of blanks only
// gives an empty view.
std::string_view trimmed(std::string_view s) {
    const auto first = s.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    const auto last = s.find_last_not_of(" \t\r\n");
    return s.substr(first, last - first + 1);
}

// A settings file is a short text; anything bigger is no settings file.
constexpr std::size_t kMaxBytes = 1 << 20;
// More bad lines than this are summed up in one warning: the file is not what it should be.
constexpr std::size_t kBadLinesNamed = 3;

// The cast to unsigned matters where char is signed: UTF-8 bytes from 0x80 up would otherwise
// compare as negative and make accented text look binary.
bool isBinary(std::string_view text) {
    return std::any_of(text.begin(), text.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return u < 0x20 && c != '\t' && c != '\n' && c != '\r';
    });
}
}  // namespace

DeploymentSettings DeploymentSettings::parse(std::string_view text, std::string_view origin) {
    DeploymentSettings out;
    if (isBinary(text)) {
        engine::diagnostic("warning: " + std::string(origin) +
                           " is no settings file (it holds binary data); using the defaults");
        return out;
    }
    std::vector<std::size_t> bad;
    std::size_t lineNo = 0;
    while (!text.empty()) {
        const auto end = text.find('\n');
        const std::string_view raw = text.substr(0, end);
        // The last line may lack a line feed: find then gives npos, `raw` takes the rest, and the
        // emptied text ends the loop.
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        ++lineNo;
        const std::string_view line = trimmed(raw);
        if (line.empty() || line.front() == '#') continue;
        // Splitting at the first '=' keeps later ones in the value: `a = b=c` gives key `a` and
        // value `b=c`.
        const auto eq = line.find('=');
        const std::string_view key =
            eq == std::string_view::npos ? "" : trimmed(line.substr(0, eq));
        if (key.empty()) {
            bad.push_back(lineNo);
            continue;
        }
        // A repeated key overwrites the earlier value, so the last line wins. `key =` stores an
        // empty value, which has() reports as set although get() returns the same as for a missing
        // key.
        out.values_[std::string(key)] = std::string(trimmed(line.substr(eq + 1)));
    }
    if (bad.size() > kBadLinesNamed) {
        engine::diagnostic("warning: " + std::string(origin) + ": " + std::to_string(bad.size()) +
                           " lines are not `key = value` lines (the first is line " +
                           std::to_string(bad.front()) + "); they are skipped");
    } else {
        for (std::size_t n : bad)
            engine::diagnostic("warning: " + std::string(origin) + ":" + std::to_string(n) +
                               ": not a `key = value` line");
    }
    return out;
}

DeploymentSettings DeploymentSettings::load(const std::filesystem::path& file) {
    std::string why;
    const auto text = engine::readDataFile(file, kMaxBytes, why);
    std::error_code ec;
    if (!text) {
        // The same words whatever stands there: a folder or a FIFO must not stop the start.
        engine::diagnostic(
            "warning: deployment settings: cannot read " + file.string() +
            (std::filesystem::exists(file, ec) ? " (" + why + "); using the defaults" : ""));
        return {};
    }
    return parse(*text, file.string());
}

std::filesystem::path DeploymentSettings::defaultPath() {
    // A variable that is set but empty counts as unset.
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
