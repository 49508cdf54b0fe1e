// Start-up on data files that are not what they should be: the deployment settings and the
// store's catalogue as a folder, a FIFO, empty, zeroed or garbage. Each: one clear line, the
// defaults, and the start goes on.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <string>

#include "app/DeploymentSettings.h"
#include "engine/Diagnostics.h"
#include "engine/purchases/SandboxPurchaseService.h"

namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

// Writes unusable files of several kinds to a temporary folder and checks that the loaders survive
// them with a bounded number of diagnostic lines. One table of file makers feeds both loader
// tests, so a new kind of bad file is tried on the settings and on the catalogue alike. Each round
// makes the file first, then starts a capture, then loads, so the lines counted belong to that
// load. The last test runs the built program in a child process and compares its whole output.
struct BadFile {
    const char* name;
    std::function<void(const fs::path&)> make;
};

// The standard fixes the sequence mt19937 gives for a seed, so the same bytes come back on every
// run. The cast keeps the low eight bits of each number, so zeros and line breaks can occur among
// them.
std::string randomBytes(std::size_t n, unsigned seed) {
    std::mt19937 random(seed);
    std::string bytes(n, '\0');
    for (char& c : bytes) c = static_cast<char>(random());
    return bytes;
}

// Each maker gets a path that does not exist yet, in a folder that does. The FIFO has no writer,
// so a plain blocking open for reading would hang the test. An ASSERT inside a maker leaves only
// that maker, not the test that called it.
const BadFile kBadFiles[] = {
    {"a folder", [](const fs::path& p) { fs::create_directories(p); }},
    {"a FIFO", [](const fs::path& p) { ASSERT_EQ(mkfifo(p.c_str(), 0644), 0); }},
    {"empty", [](const fs::path& p) { std::ofstream{p}; }},
    {"zeroed",
     [](const fs::path& p) { std::ofstream(p, std::ios::binary) << std::string(4096, '\0'); }},
    {"garbage",
     [](const fs::path& p) { std::ofstream(p, std::ios::binary) << randomBytes(9000, 3); }},
    {"126 lines of text that mean nothing",
     [](const fs::path& p) {
         std::ofstream out(p);
         // Many bad lines instead of one: the tests still allow a single diagnostic for the file,
         // not 126.
         for (int i = 0; i < 126; ++i) out << "line " << i << " of nothing\n";
     }},
};

class BadDataFiles : public ::testing::Test {
  protected:
    // The process id and a random number keep test processes running at the same time out of each
    // other's folders.
    BadDataFiles()
        : dir(fs::temp_directory_path() / ("bad-data-" + std::to_string(getpid()) + "-" +
                                           std::to_string(std::random_device{}()))) {
        fs::create_directories(dir);
    }
    ~BadDataFiles() override { fs::remove_all(dir); }
    fs::path dir;
};

TEST_F(BadDataFiles, DeploymentSettingsGiveTheDefaultsInOneLine) {
    for (const BadFile& bad : kBadFiles) {
        SCOPED_TRACE(bad.name);
        const fs::path file = dir / (std::string(bad.name) + ".ini");
        bad.make(file);
        engine::DiagnosticsCapture cap;
        const auto settings = app::DeploymentSettings::load(file);
        EXPECT_TRUE(settings.entries().empty());
        // An empty settings file is valid and simply has no entries, so it gives no line at all.
        // The other kinds give exactly one, which names the file.
        const bool empty = std::string(bad.name) == "empty";
        ASSERT_EQ(cap.lines().size(), empty ? 0u : 1u) << ::testing::PrintToString(cap.lines());
        if (!empty) {
            EXPECT_THAT(cap.lines()[0], HasSubstr(file.string()));
        }
    }
}

TEST_F(BadDataFiles, TheCatalogueLeavesTheStoreClosedInOneLine) {
    for (const BadFile& bad : kBadFiles) {
        SCOPED_TRACE(bad.name);
        const fs::path file = dir / (std::string(bad.name) + ".tsv");
        bad.make(file);
        engine::DiagnosticsCapture cap;
        EXPECT_TRUE(engine::SandboxPurchaseService::loadCatalogue(file).empty());
        // Unlike the settings, an empty catalogue is reported too, so the count is one for every
        // kind.
        ASSERT_EQ(cap.lines().size(), 1u) << ::testing::PrintToString(cap.lines());
        EXPECT_THAT(cap.lines()[0], HasSubstr(file.string()));
        EXPECT_THAT(cap.lines()[0], HasSubstr("the store stays closed"));
    }
    // A good catalogue with a line of garbage keeps its products, and says so once.
    const fs::path mixed = dir / "mixed.tsv";
    // Fields are parted by tabs, with the title third. The last line ends in a carriage return and
    // line feed, and the title check below fails if the carriage return stays on "750 coins". The
    // temporary stream closes at the end of the statement, so the file is complete before it is
    // loaded.
    std::ofstream(mixed) << "compra_coins_1\t0,99 €\t350 coins\n"
                         << randomBytes(40, 9) << "\n"
                         << "compra_coins_2\t1,99 €\t750 coins\r\n";
    engine::DiagnosticsCapture cap;
    const auto entries = engine::SandboxPurchaseService::loadCatalogue(mixed);
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[1].title, "750 coins");
    EXPECT_EQ(cap.lines().size(), 1u);
}

// The program itself, with a FIFO where its settings should be: it starts, says so, goes on.
TEST_F(BadDataFiles, TheProgramStartsWithAFifoForItsSettings) {
    const fs::path fifo = dir / "deployment.ini";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0644), 0);
    const fs::path script = dir / "script.txt";
    std::ofstream(script) << "wait 0.1\n";
    // Should the program block on the FIFO, timeout ends it after 60 seconds with a status other
    // than 0 and the test fails instead of hanging. Error output is merged in, because the whole
    // output is compared below.
    const std::string command = "SOLITAIRE_DEPLOYMENT=" + fifo.string() + " timeout 60 " +
                                APP_BINARY_PATH + " --headless --script " + script.string() +
                                " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string output;
    std::array<char, 512> buffer{};
    // Reads until the program closes its end; closing the pipe earlier could kill the program
    // while it still writes.
    for (std::size_t n; (n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0;)
        output.append(buffer.data(), n);
    const int status = pclose(pipe);
    // The exit status has a meaning only if the program ended by itself and not by a signal, so
    // this comes first.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << output;
    EXPECT_EQ(output, "warning: deployment settings: cannot read " + fifo.string() +
                          " (it is no regular file); using the defaults\n");
}

}  // namespace
