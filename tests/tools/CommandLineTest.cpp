// The program's arguments: what good lists set and why bad ones are refused.
#include "tools/CommandLine.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace tools {
namespace {

using ::testing::HasSubstr;
using Args = std::vector<std::string>;

// Feeds argument lists to the parser and checks the options or the reason for refusal, then tests
// the helpers for usage text, zone names and local times directly. Lists that should be good go
// through this helper, which also demands that the error text stays empty. On a refusal it records
// a failure and hands back default options, so the caller's checks still run. Bad lists call the
// parser themselves, each with a fresh error string. The zone tests need files or an environment
// variable of their own and put them away afterwards.
Options parsed(const Args& args) {
    std::string error;
    auto o = parseCommandLine(args, error);
    EXPECT_TRUE(o.has_value()) << error;
    EXPECT_EQ(error, "");
    return o.value_or(Options{});
}

// Preferences, seed, clock and time zone are optionals that stay empty, so "not given" can be told
// from any value. The size has real defaults instead, and sizeGiven tells whether the user chose
// it.
TEST(CommandLineTest, NoArgumentsOpenTheWindowWithDefaults) {
    const Options o = parsed({});
    EXPECT_FALSE(o.help || o.version || o.headless || o.sizeGiven);
    EXPECT_TRUE(o.gpu);
    EXPECT_EQ(o.width, 1080);
    EXPECT_EQ(o.height, 1920);
    EXPECT_FALSE(o.prefs || o.seed || o.clock || o.timeZone);
    EXPECT_TRUE(o.script.empty());
    EXPECT_TRUE(o.screen.empty());
}

TEST(CommandLineTest, HeadlessRunTakesEveryOption) {
    // The seed is the largest 32-bit unsigned number; the list of refusals below holds the next
    // one, 4294967296.
    const Options o = parsed({"--headless", "--script", "run.txt", "--prefs", "/tmp/p.sqlite",
                              "--seed", "4294967295", "--size", "720x1280", "--clock",
                              "2026-12-24T10:00:00", "--tz", "Europe/Madrid", "--screen", "Demo"});
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.script, "run.txt");
    EXPECT_EQ(o.prefs, std::filesystem::path("/tmp/p.sqlite"));
    EXPECT_EQ(o.seed, 4294967295u);
    EXPECT_EQ(o.width, 720);
    EXPECT_EQ(o.height, 1280);
    EXPECT_TRUE(o.sizeGiven);
    EXPECT_EQ(o.clock, "2026-12-24T10:00:00");
    EXPECT_EQ(o.timeZone, "Europe/Madrid");
    EXPECT_EQ(o.screen, "Demo");
}

TEST(CommandLineTest, FlagsSetWhatTheySay) {
    const struct {
        Args args;
        // A pointer to member lets one loop check a different flag in each row. The row for
        // --software expects false, since that argument clears a flag that starts out true.
        bool Options::*flag;
        bool value;
    } cases[] = {
        {{"--help"}, &Options::help, true},
        {{"-h"}, &Options::help, true},
        {{"--version"}, &Options::version, true},
        {{"--software"}, &Options::gpu, false},
        {{"--headless", "--help"}, &Options::help, true},
    };
    // --headless alone is refused for want of a script, but together with --help it is accepted.
    for (const auto& c : cases) EXPECT_EQ(parsed(c.args).*c.flag, c.value) << c.args[0];
}

TEST(CommandLineTest, BadArgumentListsAreRefusedWithAReason) {
    // The rows sit on the edges of each rule. "0x100" is a width of zero and not a hexadecimal
    // number, "12x" has a digit start but a bad tail, and "20000x100" is well formed but too
    // large. "--headless --script" must complain of the missing value, not of the missing script.
    // Only part of the message is compared, so it may say more.
    const struct {
        Args args;
        const char* reason;
    } cases[] = {
        {{"--bogus"}, "unknown argument \"--bogus\""},
        {{"game"}, "unknown argument \"game\""},
        {{"--script"}, "--script needs a value"},
        {{"--headless", "--script"}, "--script needs a value"},
        {{"--seed"}, "--seed needs a value"},
        {{"--seed", "abc"}, "--seed wants a whole number"},
        {{"--seed", "-1"}, "--seed wants a whole number"},
        {{"--seed", "4294967296"}, "--seed wants a whole number"},
        {{"--seed", "12x"}, "--seed wants a whole number"},
        {{"--size", "720"}, "--size wants WIDTHxHEIGHT"},
        {{"--size", "0x100"}, "--size wants WIDTHxHEIGHT"},
        {{"--size", "100x"}, "--size wants WIDTHxHEIGHT"},
        {{"--size", "x100"}, "--size wants WIDTHxHEIGHT"},
        {{"--size", "-5x100"}, "--size wants WIDTHxHEIGHT"},
        {{"--size", "100x200x3"}, "--size wants WIDTHxHEIGHT"},
        {{"--size", "20000x100"}, "--size wants WIDTHxHEIGHT"},
        {{"--headless"}, "--headless needs --script FILE"},
        {{"--script", "run.txt"}, "--script runs only with --headless"},
        {{"--prefs"}, "--prefs needs a value"},
        {{"--clock"}, "--clock needs a value"},
        {{"--tz"}, "--tz needs a value"},
        {{"--screen"}, "--screen needs a value"},
        {{"--tz", "Nowhere/Zone"}, "--tz wants a zone name"},
        {{"--tz", "Europe/Madridd"}, "--tz wants a zone name"},
        {{"--tz", ""}, "--tz wants a zone name"},
        {{"--tz", "../../etc/passwd"}, "--tz wants a zone name"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(parseCommandLine(c.args, error).has_value()) << c.reason;
        EXPECT_THAT(error, HasSubstr(c.reason));
    }
}

TEST(CommandLineTest, UsageNamesTheProgramAndEveryScriptCommand) {
    const std::string text = usage("solitaire");
    EXPECT_THAT(text, HasSubstr("Usage: solitaire"));
    for (const char* word : {"--headless", "--script",         "--prefs",
                             "--seed",     "--size",           "--clock",
                             "--tz",       "load SCREEN",      "wait SECONDS",
                             "tap PATH",   "drag PATH TARGET", "expect PATH FIELD VALUE",
                             "key NAME",   "set-int",          "set-float",
                             "set-string", "delete-key",       "dump",
                             "prefs",      "sounds",           "screenshot",
                             "quit"})
        EXPECT_THAT(text, HasSubstr(word));
}

TEST(CommandLineTest, TimeZonesAreNamesOfTheZoneDatabase) {
    // A database of its own: one zone, a text that is no zone file, a folder.
    namespace fs = std::filesystem;
    const fs::path dir = fs::path(::testing::TempDir()) / "zones";
    fs::create_directories(dir / "Area" / "Folder");
    // Streaming a literal stops at its first zero byte, so the file holds just "TZif2". That is
    // enough here: the name check looks for the mark at the start and does not need a whole zone
    // file.
    std::ofstream(dir / "Area" / "Zone-1_b+2", std::ios::binary) << "TZif2\0\0\0";
    std::ofstream(dir / "Area" / "Notes") << "not a zone\n";
    // Shorter than the four-letter mark, so the check must cope with a file that ends early.
    std::ofstream(dir / "Short", std::ios::binary) << "TZ";
    // The content carries the right mark, so only the dot in the name can get this one refused.
    std::ofstream(dir / "Dotted.zone", std::ios::binary) << "TZif";
    fs::create_directories(dir.parent_path() / "outside");
    // Also marked as a zone file, so "../outside/Zone" is refused for its path and not for its
    // content.
    std::ofstream(dir.parent_path() / "outside" / "Zone", std::ios::binary) << "TZif";

    // One name that uses a digit, a minus, an underscore and a plus, all of which must be allowed.
    EXPECT_TRUE(isZoneName("Area/Zone-1_b+2", dir));
    EXPECT_TRUE(isZoneName("UTC", dir));  // known to the C library without a file
    for (const char* bad :
         {"", "Area", "Area/Folder", "Area/Notes", "Short", "Area/Missing", "Dotted.zone",
          "../outside/Zone", "/Area/Zone-1_b+2", "Area//Zone-1_b+2", "Area/Zone-1_b+2/",
          "Area/Zone-1_b+2 ", "Área/Zone"})
        EXPECT_FALSE(isZoneName(bad, dir)) << '"' << bad << '"';
    fs::remove_all(dir);
    // This folder lies beside the database, not in it, so removing the database leaves it behind.
    fs::remove_all(dir.parent_path() / "outside");
}

TEST(CommandLineTest, TheZoneDatabaseIsTzdirOrTheSystemOne) {
    const char* old = std::getenv("TZDIR");
    // Copied, because the pointer from getenv may no longer hold the old text once setenv has run.
    const std::string saved = old ? old : "";
    setenv("TZDIR", "/some/zones", 1);
    EXPECT_EQ(zoneDirectory(), "/some/zones");
    // Set but empty counts the same as not set.
    setenv("TZDIR", "", 1);
    EXPECT_EQ(zoneDirectory(), "/usr/share/zoneinfo");
    unsetenv("TZDIR");
    EXPECT_EQ(zoneDirectory(), "/usr/share/zoneinfo");
    // If the variable was not set before, the unsetenv above has already restored that state. The
    // checks are EXPECT and not ASSERT, so a failure cannot skip this line.
    if (old) setenv("TZDIR", saved.c_str(), 1);
}

// Uses the zone database in force on the machine, so these zones must be installed there. They
// cover a name without a slash, one with a plus and one with two slashes.
TEST(CommandLineTest, SystemZonesAreAccepted) {
    for (const char* zone : {"UTC", "Europe/Madrid", "Etc/GMT+5", "America/Argentina/Buenos_Aires"})
        EXPECT_EQ(parsed({"--tz", zone}).timeZone, zone);
}

TEST(CommandLineTest, LocalTimeReadsTheClockOption) {
    using namespace std::chrono;
    const auto morning = parseLocalTime("2026-12-24T10:00:00");
    const auto later = parseLocalTime("2026-12-24T11:30:15");
    const auto nextDay = parseLocalTime("2026-12-25T10:00:00");
    ASSERT_TRUE(morning && later && nextDay);
    EXPECT_EQ(*later - *morning, hours(1) + minutes(30) + seconds(15));
    EXPECT_EQ(*nextDay - *morning, hours(24));
    // Some of these have the right shape but name no real moment, such as 30 February or hour 25.
    // A signed 64-bit count of nanoseconds from 1970 reaches from September 1677 to April 2262,
    // but only the whole years 1678 to 2261 are taken. So 1677-12-31T23:59:59 is refused although
    // the count could hold it.
    for (const char* bad : {"", "2026-12-24", "2026-12-24T10:00", "2026-12-24 10:00:00",
                            "2026-1-24T10:00:00", "2026-13-01T00:00:00", "2026-02-30T10:00:00",
                            "2026-12-24T25:00:00", "2026-12-24T10:00:00Z", "tomorrow",
                            // outside the nanosecond clock
                            "0000-01-01T00:00:00", "9999-12-31T23:59:59", "1677-12-31T23:59:59",
                            "2262-01-01T00:00:00"})
        EXPECT_FALSE(parseLocalTime(bad).has_value()) << bad;
    // The clock's first and last years, and a day's arithmetic still sound at both ends.
    for (const auto& [first, next] : {std::pair{"1678-01-01T00:00:00", "1678-01-02T00:00:00"},
                                      std::pair{"2261-12-30T23:59:59", "2261-12-31T23:59:59"}}) {
        const auto a = parseLocalTime(first), b = parseLocalTime(next);
        ASSERT_TRUE(a && b) << first;
        EXPECT_EQ(*b - *a, hours(24)) << first;
    }
}

}  // namespace
}  // namespace tools
