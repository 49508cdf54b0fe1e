// The game in progress survives a kill: the real program plays a game by script, printing the
// table after every action, and is killed at a random moment; started again on the same
// preferences, "Continue" opens the table after the last action it printed, or the action in
// flight when it was killed, never anything in between. Also a game left by the back key opens
// again as it was. KEPT_GAME_KILLS sets the kills per game (the sanitizer build runs fewer).
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace cards::test {
namespace {

namespace fs = std::filesystem;

struct KillCase {
    const char* name;
    const char* winScript;   // a won game, from the main menu
    const char* tableShown;  // the line after which the table stands dealt
    const char* menu;        // the game's menu, for Continue
    const char* menuOpen;    // from the main menu to it ("" when it is the main menu)
    int seed;
    int actions;  // played of the won game: never to its end
};
void PrintTo(const KillCase& c, std::ostream* os) {
    *os << c.name;
}

// The table as the tests compare it: each card's path, picture and handler, and the moves;
// sorted, as a pile raised for a drag is the same table. Not the clock, nor the score, which
// the clock's penalties lower while Continue opens the table.
std::string tableOf(const std::string& dumpLine) {
    const auto dump = nlohmann::json::parse(dumpLine, nullptr, false);
    if (dump.is_discarded() || !dump.contains("nodes")) return "";
    std::vector<std::string> lines;
    for (const auto& n : dump["nodes"]) {
        const std::string name = n.value("name", "");
        if (name == "TextMoviments") {
            lines.push_back(name + " " + n["text"].dump());
        } else if (name.rfind("Card", 0) == 0 && n.value("active", false) &&
                   n.value("path", "").rfind("CanvasGame/", 0) == 0) {
            lines.push_back(n.value("path", "") + " " + n["picture"].dump() + " " +
                            n["components"].dump());
        }
    }
    std::sort(lines.begin(), lines.end());
    std::string out;
    for (const auto& l : lines) out += l + "\n";
    return out;
}

// The script of the first `actions` actions of the won game, the table printed after each.
std::string playScript(const KillCase& c) {
    std::ifstream in(std::string(TEST_FIXTURES_DIR) + "/" + c.winScript);
    std::string out, line;
    bool table = false, dealing = false;
    int actions = 0;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#' || line.rfind("expect", 0) == 0) continue;
        // The script's own wait for the deal gives way to a longer one.
        if (dealing && line.rfind("wait", 0) == 0) {
            dealing = false;
            continue;
        }
        dealing = false;
        const bool action = line.rfind("tap", 0) == 0 || line.rfind("drag", 0) == 0;
        if (table && action) {
            if (actions == c.actions) break;
            ++actions;
        }
        // After an action, long enough for every move it sets off to end: the table printed is
        // the one kept.
        if (table && line.rfind("wait", 0) == 0) line = "wait 2.5";
        out += line + "\n";
        if (!table && line == c.tableShown) {
            out += "wait 8\ndump\n";
            table = dealing = true;
        } else if (table && line.rfind("wait", 0) == 0) {
            out += "dump\n";
        }
    }
    return out + "quit\n";
}

std::vector<std::string> dumpsIn(const std::string& output) {
    std::vector<std::string> out;
    std::istringstream in(output);
    for (std::string line; std::getline(in, line);)
        if (line.rfind("{\"screen\"", 0) == 0) out.push_back(line);
    return out;
}

std::string readAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The program on `script` with the preferences at `prefs`; its output goes to `out`. Killed
// after `killAfter` (never when negative); returns its wait status.
int run(const fs::path& script, const fs::path& prefs, int seed, const fs::path& out,
        std::chrono::microseconds killAfter) {
    const pid_t pid = fork();
    if (pid == 0) {
        const int fd = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        dup2(fd, STDOUT_FILENO);
        const int nul = open("/dev/null", O_WRONLY);
        dup2(nul, STDERR_FILENO);
        const std::string seedText = std::to_string(seed);
        execl(APP_BINARY_PATH, APP_BINARY_PATH, "--headless", "--script", script.c_str(), "--prefs",
              prefs.c_str(), "--seed", seedText.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    if (killAfter.count() >= 0) {
        std::this_thread::sleep_for(killAfter);
        kill(pid, SIGKILL);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return status;
}

class KeptGameKill : public ::testing::TestWithParam<KillCase> {
  protected:
    void SetUp() override {
        dir = fs::temp_directory_path() /
              ("kept-game-" + std::to_string(getpid()) + "-" + GetParam().name);
        fs::remove_all(dir);
        fs::create_directories(dir);
        const KillCase& c = GetParam();
        play = dir / "play.script";
        std::ofstream(play) << playScript(c);
        resume = dir / "continue.script";
        std::ofstream(resume) << "load MainSceneZorarured\nwait 1\n"
                              << (*c.menuOpen ? std::string(c.menuOpen) + "\nwait 1\n" : "")
                              << "tap ButtonContinue\nwait 1.5\ndump\nquit\n";
    }
    void TearDown() override { fs::remove_all(dir); }

    fs::path dir, play, resume;
};

TEST_P(KeptGameKill, ContinueOpensTheTableOfTheLastActionOrTheOneInFlight) {
    const KillCase& c = GetParam();
    // The whole game once, unkilled, timed: the tables after each action.
    const auto started = std::chrono::steady_clock::now();
    ASSERT_EQ(run(play, dir / "whole" / "prefs.sqlite", c.seed, dir / "whole.out",
                  std::chrono::microseconds(-1)),
              0);
    const auto whole = std::chrono::duration_cast<std::chrono::microseconds>(
        std::chrono::steady_clock::now() - started);
    std::vector<std::string> tables;
    for (const std::string& d : dumpsIn(readAll(dir / "whole.out"))) tables.push_back(tableOf(d));
    ASSERT_EQ(tables.size(), static_cast<std::size_t>(c.actions) + 1);

    // The menus and the deal alone, timed: kills fall after them, where the play is.
    const fs::path dealOnly = dir / "deal.script";
    {
        std::string s = readAll(play);
        s = s.substr(0, s.find("dump\n") + 5) + "quit\n";
        std::ofstream(dealOnly) << s;
    }
    const auto dealStart = std::chrono::steady_clock::now();
    ASSERT_EQ(run(dealOnly, dir / "deal" / "prefs.sqlite", c.seed, dir / "deal.out",
                  std::chrono::microseconds(-1)),
              0);
    const auto deal = std::chrono::duration_cast<std::chrono::microseconds>(
        std::chrono::steady_clock::now() - dealStart);

    const char* env = std::getenv("KEPT_GAME_KILLS");
    const int kills = env ? std::max(1, std::atoi(env)) : 40;
    std::mt19937 rng(static_cast<std::uint32_t>(c.seed) * 7919u);
    std::uniform_int_distribution<long> moment(deal.count() / 2,
                                               std::max(deal.count(), whole.count()));
    int continued = 0;
    // A busy machine stretches the start unevenly: kills go on past `kills` until enough of them
    // have fallen after the deal, within a bound.
    for (int k = 0; k < kills || (continued <= kills / 4 && k < 4 * kills); ++k) {
        const fs::path prefs = dir / ("k" + std::to_string(k)) / "prefs.sqlite";
        run(play, prefs, c.seed, dir / "killed.out", std::chrono::microseconds(moment(rng)));
        // A dump line is acknowledged once it is whole.
        const std::string printed = readAll(dir / "killed.out");
        const std::vector<std::string> seen = dumpsIn(printed);
        int acknowledged = static_cast<int>(seen.size()) - 1;
        if (!printed.empty() && printed.back() != '\n' && acknowledged >= 0) --acknowledged;

        const int status =
            run(resume, prefs, c.seed, dir / "resumed.out", std::chrono::microseconds(-1));
        const std::vector<std::string> resumed = dumpsIn(readAll(dir / "resumed.out"));
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || resumed.empty()) {
            // Nothing to continue: killed before the deal had ended.
            EXPECT_LT(acknowledged, 0)
                << "kill " << k << ": the game after action " << acknowledged << " was lost";
            continue;
        }
        ++continued;
        const std::string table = tableOf(resumed.back());
        // Two actions in a row may leave the same table (a refused tap): any in the window.
        const auto from = tables.begin() + std::max(acknowledged, 0);
        const auto to =
            tables.begin() + std::min(static_cast<int>(tables.size()), acknowledged + 2);
        auto at = std::find(from, to, table);
        if (at == to) at = std::find(tables.begin(), tables.end(), table);
        ASSERT_NE(at, tables.end()) << "kill " << k << ": a table the game never had";
        const int index = static_cast<int>(at - tables.begin());
        EXPECT_GE(index, std::max(acknowledged, 0)) << "kill " << k << ": an older table";
        EXPECT_LE(index, acknowledged + 1) << "kill " << k << ": a table not yet played";
        fs::remove_all(prefs.parent_path());
    }
    EXPECT_GT(continued, kills / 4) << "too few kills fell after the deal";
}

TEST_P(KeptGameKill, TheBackKeyKeepsTheGameForContinue) {
    const KillCase& c = GetParam();
    const fs::path prefs = dir / "back" / "prefs.sqlite";
    std::string script = readAll(play);
    script.replace(script.rfind("quit\n"), 5, "key escape\nwait 1\nquit\n");
    std::ofstream(dir / "back.script") << script;
    ASSERT_EQ(
        run(dir / "back.script", prefs, c.seed, dir / "back.out", std::chrono::microseconds(-1)),
        0);
    const std::vector<std::string> played = dumpsIn(readAll(dir / "back.out"));
    ASSERT_FALSE(played.empty());
    ASSERT_EQ(run(resume, prefs, c.seed, dir / "resumed.out", std::chrono::microseconds(-1)), 0);
    const std::vector<std::string> resumed = dumpsIn(readAll(dir / "resumed.out"));
    ASSERT_FALSE(resumed.empty());
    EXPECT_EQ(tableOf(resumed.back()), tableOf(played.back()));
}

INSTANTIATE_TEST_SUITE_P(
    Games, KeptGameKill,
    ::testing::Values(KillCase{"Klondike", "klondike/win-mode3-seed61.script", "tap ButtonMode3",
                               "MainSceneZorarured", "", 61, 16},
                      KillCase{"FreeCell", "freecell/win_seed_5.txt", "tap ButtonPlay",
                               "MainSceneFreeCell", "tap ButtonGame2", 5, 16},
                      KillCase{"Spider", "spider/one_suit_win.txt", "tap ButtonMode0",
                               "MainSceneSpider", "tap ButtonGame1", 1, 16}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace cards::test
