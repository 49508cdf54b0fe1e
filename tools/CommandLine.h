#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tools {

// What the command line asked for.
struct Options {
    bool help = false;
    bool version = false;
    bool headless = false;
    std::filesystem::path script;
    std::optional<std::filesystem::path> prefs;
    std::optional<std::uint32_t> seed;
    int width = 1080;
    int height = 1920;
    bool sizeGiven = false;
    std::optional<std::string> clock;  // local time "2026-12-24T10:00:00"
    std::optional<std::string> timeZone;
    std::string screen;  // first screen; empty for the usual one
    bool gpu = true;
};

// Parses the arguments (without the program name); nullopt with `error` set when malformed.
std::optional<Options> parseCommandLine(const std::vector<std::string>& args, std::string& error);
// One option as --help and the manual page show it.
struct OptionHelp {
    std::string_view form;  // "--prefs PATH"
    std::string_view text;
    bool scripted;  // belongs to the scripted run without a window
};
// Every option the parser takes, in the order --help lists them.
const std::vector<OptionHelp>& optionTable();
// The --help text.
std::string usage(const std::string& program);
// What --help says of scripts after the list of their commands, line by line.
std::string scriptNotes();

}  // namespace tools

#include <chrono>

namespace tools {

// Whether `name` is a zone of the zone database in `zoneDir`: letters, digits, '_', '+' and '-'
// in '/'-separated parts, naming a TZif file there. "UTC" always is.
bool isZoneName(const std::string& name, const std::filesystem::path& zoneDir);
// The zone database the C library reads: $TZDIR, else /usr/share/zoneinfo.
std::filesystem::path zoneDirectory();

// The years --clock takes: those the clock holds.
constexpr int kFirstClockYear = 1678;
constexpr int kLastClockYear = 2261;

// "YYYY-MM-DDTHH:MM:SS" read as local time in the process's zone; nullopt if malformed or
// outside the years the clock holds.
std::optional<std::chrono::system_clock::time_point> parseLocalTime(const std::string& text);

}  // namespace tools
