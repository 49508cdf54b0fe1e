/*
 * Turns the argument list into an Options value, builds the help text from one option table, and
 * checks zone names and local times given as text. parseCommandLine walks the arguments once and
 * stops at the first bad one with a message in `error`; rules that join several options wait until
 * the walk is over, so the order of options does not matter. A --tz value is checked against the
 * zone database at once, while --clock is kept as plain text. parseLocalTime reads such a text
 * through mktime, so the process's zone has to be in place before it is called.
 */
#include "tools/CommandLine.h"

#include <algorithm>
#include <charconv>

#include "tools/ScriptRunner.h"

namespace tools {

namespace {
// The whole text has to be the number: "12" passes, while "12x", " 12" and "" fail. A value too
// large for T is an error and does not wrap, so an unsigned 32-bit seed takes 4294967295 but not
// 4294967296, nor "-1".
template <class T>
bool parseNumber(const std::string& s, T& out) {
    auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && ptr == s.data() + s.size() && !s.empty();
}

// Splits at the first 'x': "1080x1920" gives 1080 and 1920, while "1080x19x20" fails because
// "19x20" is not a whole number. Each side must lie in 1 to 16384. w and h may already be changed
// when the result is false, so a caller must not use them then.
bool parseSize(const std::string& s, int& w, int& h) {
    const auto x = s.find('x');
    if (x == std::string::npos) return false;
    return parseNumber(s.substr(0, x), w) && parseNumber(s.substr(x + 1), h) && w > 0 && h > 0 &&
           w <= 16384 && h <= 16384;
}
}  // namespace

std::optional<Options> parseCommandLine(const std::vector<std::string>& args, std::string& error) {
    Options o;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Takes the next argument as the value and moves i past it, so that the loop does not read
        // it as an option. The value itself is not looked at: after --script even a word that
        // starts with "--" is a file name.
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                error = a + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--version") {
            o.version = true;
        } else if (a == "--headless") {
            o.headless = true;
        } else if (a == "--software") {
            o.gpu = false;
        } else if (a == "--script") {
            if (!value(v)) return std::nullopt;
            o.script = v;
        } else if (a == "--prefs") {
            if (!value(v)) return std::nullopt;
            o.prefs = v;
        } else if (a == "--seed") {
            std::uint32_t seed = 0;
            if (!value(v)) return std::nullopt;
            if (!parseNumber(v, seed)) {
                error = "--seed wants a whole number, not \"" + v + "\"";
                return std::nullopt;
            }
            // Stored in an optional, so a given seed of 0 differs from no seed.
            o.seed = seed;
        } else if (a == "--size") {
            if (!value(v)) return std::nullopt;
            if (!parseSize(v, o.width, o.height)) {
                error = "--size wants WIDTHxHEIGHT, not \"" + v + "\"";
                return std::nullopt;
            }
            // Tells a size given as 1080x1920 from the same default.
            o.sizeGiven = true;
        } else if (a == "--clock") {
            if (!value(v)) return std::nullopt;
            // Not checked here, so a malformed time still parses; parseLocalTime is what refuses
            // it.
            o.clock = v;
        } else if (a == "--tz") {
            if (!value(v)) return std::nullopt;
            if (!isZoneName(v, zoneDirectory())) {
                error = "--tz wants a zone name such as Europe/Madrid, not \"" + v + "\"";
                return std::nullopt;
            }
            o.timeZone = v;
        } else if (a == "--screen") {
            if (!value(v)) return std::nullopt;
            o.screen = v;
        } else {
            error = "unknown argument \"" + a + "\"";
            return std::nullopt;
        }
    }
    // Tested after the loop because --script may follow --headless. Asking for help or the version
    // lifts the rule, so "--headless --help" parses.
    if (o.headless && o.script.empty() && !o.help && !o.version) {
        error = "--headless needs --script FILE";
        return std::nullopt;
    }
    if (!o.headless && !o.script.empty()) {
        error = "--script runs only with --headless";
        return std::nullopt;
    }
    return o;
}

// Built on the first call and then shared by usage and the manual page. The views point at string
// literals, so they stay valid for the whole run. The first blank in a form separates the option
// from its value, which the manual page relies on.
const std::vector<OptionHelp>& optionTable() {
    static const std::vector<OptionHelp> table{
        {"--screen NAME", "open this screen first", false},
        {"--software", "draw without the GPU", false},
        {"--prefs PATH", "keep preferences in this file", false},
        {"--seed N", "fix the shuffles for this run (deals come from the seeded stream)", false},
        {"--help", "show this text", false},
        {"--version", "show the version", false},
        {"--headless", "run without a window (with --script)", true},
        {"--script FILE", "the script to run, one command a line", true},
        {"--size WxH", "the screen's size in pixels (1080x1920 unless given)", true},
        {"--clock TIME", "the local time the run starts at, YYYY-MM-DDTHH:MM:SS", true},
        {"--tz ZONE", "the time zone, a zone of the system's zone database", true},
    };
    return table;
}

namespace {
std::string optionLines(bool scripted) {
    std::string out;
    for (const OptionHelp& o : optionTable()) {
        if (o.scripted != scripted) continue;
        std::string line = "  " + std::string(o.form);
        // Texts line up at column 21: "  --seed N" has 10 characters and is filled up to 21. A
        // longer form is not cut, since size + 1 then wins and leaves one blank before the text.
        line.resize(std::max<std::size_t>(line.size() + 1, 21), ' ');
        out += line + std::string(o.text) + "\n";
    }
    return out;
}
}  // namespace

// The option lists and the commands come from their tables, but the synopsis of the scripted run
// is written by hand: a new scripted option shows up in the list by itself and has to be added to
// the synopsis.
std::string usage(const std::string& program) {
    return "Usage: " + program +
           " [options]\n"
           "Patience card games: Klondike, FreeCell and Spider.\n"
           "\n"
           "Without options the game opens in a window.\n" +
           optionLines(false) +
           "\n"
           "Scripted run without a window:\n"
           "  --headless --script FILE [--prefs PATH] [--seed N] [--size WxH]\n"
           "             [--clock YYYY-MM-DDTHH:MM:SS] [--tz ZONE]\n" +
           optionLines(true) +
           "  Script lines, one command each; '#' at the start of a line or after a blank\n"
           "  starts a comment (inside a name, as in Card07#3, it is part of it):\n" +
           ScriptRunner::commandsHelp(4, 80) + scriptNotes();
}

// The manual page prints these lines too, without their indentation but with the same line breaks.
// Limits named here are plain text and have to change together with the code that keeps them.
std::string scriptNotes() {
    return "  wait takes at most 86400 seconds (a day).\n"
           "  PATH: node names from the screen's root joined by '/', Name[1] for the second\n"
           "  sibling of that name, or a bare name for the first active node so named.\n"
           "  tap and drag press where the node shows, at the point of its rectangle nearest\n"
           "  the middle of the part nothing drawn above covers; a hidden or wholly covered\n"
           "  node is an error. drag releases where TARGET shows, else at its centre.\n"
           "  expect compares FIELD of the node as dump prints it (path, name, tag, active,\n"
           "  visible, world, rotation, size, picture, tint, text, interactable, on,\n"
           "  components) with VALUE: JSON when it parses (numbers within 0.001), else the\n"
           "  rest of the line as text.\n"
           "  --tz takes a zone of the system's zone database, such as Europe/Madrid or UTC.\n"
           "  Errors and failed expects stop the run with exit code 2 and one line on stderr.\n";
}

}  // namespace tools

#include <cctype>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <iomanip>
#include <sstream>
#include <string_view>

namespace tools {

namespace {
// ASCII only, whatever the locale.
bool isZoneChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
           c == '+' || c == '-';
}
}  // namespace

// Three tests in turn: the characters, a regular file of that name under zoneDir, and the file's
// first bytes. "Europe/Madrid" passes the first with two parts of 6 letters; "Europe//Madrid"
// fails at the second '/', which has nothing before it, and "Europe/" fails after the loop.
bool isZoneName(const std::string& name, const std::filesystem::path& zoneDir) {
    if (name == "UTC") return true;  // the C library knows it without the database
    // Parts of allowed characters only: no "..", no absolute path, nothing the C library would
    // read as a rule ("CET-1CEST") rather than a file.
    std::size_t partLength = 0;
    for (const char c : name) {
        if (c == '/') {
            if (partLength == 0) return false;
            partLength = 0;
        } else if (isZoneChar(c)) {
            ++partLength;
        } else {
            return false;
        }
    }
    if (partLength == 0) return false;
    const std::filesystem::path file = zoneDir / name;
    std::error_code ec;
    // With an error code passed in, a path that cannot be looked up gives false and does not
    // throw.
    if (!std::filesystem::is_regular_file(file, ec)) return false;
    char magic[4] = {};
    std::ifstream in(file, std::ios::binary);
    // A file shorter than four bytes fails in read, before the comparison. The view needs its
    // length because magic has no closing zero.
    return in.read(magic, sizeof magic) && std::string_view(magic, sizeof magic) == "TZif";
}

std::filesystem::path zoneDirectory() {
    const char* dir = std::getenv("TZDIR");
    // An empty TZDIR counts as not set.
    return dir && *dir ? std::filesystem::path(dir) : std::filesystem::path("/usr/share/zoneinfo");
}

namespace {
// get_time alone takes a text that stops early ("2026-12-24") or has one-digit fields.
bool hasClockShape(const std::string& text) {
    constexpr std::string_view shape = "dddd-dd-ddTdd:dd:dd";
    if (text.size() != shape.size()) return false;
    for (std::size_t i = 0; i < shape.size(); ++i) {
        // isdigit is undefined for negative values, which a plain char above 127 can be, hence the
        // cast.
        const bool digit = std::isdigit(static_cast<unsigned char>(text[i])) != 0;
        if (shape[i] == 'd' ? !digit : text[i] != shape[i]) return false;
    }
    return true;
}
}  // namespace

std::optional<std::chrono::system_clock::time_point> parseLocalTime(const std::string& text) {
    // From here on the first four characters are digits, so the stoi below cannot throw.
    if (!hasClockShape(text)) return std::nullopt;
    // The clock counts nanoseconds from 1970 and holds about 1677 to 2262; a year of margin at
    // the top leaves a run room to go on.
    const int year = std::stoi(text.substr(0, 4));
    if (year < kFirstClockYear || year > kLastClockYear) return std::nullopt;
    std::tm tm{};
    std::istringstream in(text);
    in >> std::get_time(&tm, "%Y-%m-%dT%H:%M:%S");
    // get_time fails on a field out of range, such as month 13; the peek makes sure that the whole
    // text was read.
    if (in.fail() || in.peek() != std::char_traits<char>::eof()) return std::nullopt;
    // mktime rewrites tm in place, so the day and month as written are kept for the comparison
    // after it.
    const int day = tm.tm_mday, month = tm.tm_mon;
    // A negative value leaves it to mktime to find out from the zone's rules whether summer time
    // holds on that date.
    tm.tm_isdst = -1;
    const std::time_t t = std::mktime(&tm);
    if (t == static_cast<std::time_t>(-1)) return std::nullopt;
    // mktime moves a day that does not exist ("02-30") into the next month.
    if (tm.tm_mday != day || tm.tm_mon != month) return std::nullopt;
    using namespace std::chrono;
    // The whole seconds that system_clock's duration can hold, about 9.22e9 when it counts
    // nanoseconds in 64 bits. Beyond that the conversion in from_time_t would overflow.
    constexpr auto kHeld = duration_cast<seconds>(system_clock::duration::max()).count();
    if (t <= -kHeld || t >= kHeld) return std::nullopt;
    return system_clock::from_time_t(t);
}

}  // namespace tools
