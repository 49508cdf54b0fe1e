// What the three stores do with a file they cannot use: a damaged one is set aside and a fresh
// one started; one that cannot be used now (a full disk, a lock held elsewhere) is left exactly
// as it is while the run goes on in memory. Each is said in one line.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/Diagnostics.h"
#include "engine/SqliteFile.h"
#include "engine/gameservice/GameServiceStore.h"
#include "engine/prefs/Prefs.h"
#include "engine/purchases/PurchaseLedger.h"
#include "tests/engine/SmallDisk.h"

namespace engine::test {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

// A file that cannot be opened reads as an empty string, so callers that need the file to exist
// check for that.
std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Replaces what was there. The stream is a temporary, so the file is flushed and closed before the
// function returns.
void writeFile(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// A set-aside database may bring its -wal and -shm companions along. They are left out so that one
// damaged store counts as one entry.
std::vector<std::string> setAsideIn(const fs::path& dir) {
    std::vector<std::string> found;
    for (const auto& e : fs::directory_iterator(dir))
        if (e.path().filename().string().find(".damaged-") != std::string::npos &&
            !e.path().string().ends_with("-wal") && !e.path().string().ends_with("-shm"))
            found.push_back(e.path().string());
    return found;
}

// One of the stores, through what it keeps: a known value written, looked for, and a write
// and read of this run that works wherever the store lives.
struct Store {
    // Shown in failure traces, and also compared by the damage test to choose the table it spoils,
    // so a changed name has to be changed there too.
    const char* name;
    const char* file;
    std::function<void(const fs::path&)> write;
    std::function<bool(const fs::path&)> holds;
    std::function<bool(const fs::path&)> worksThisRun;
};

// Each function opens the store and closes it again before returning, so every call meets the file
// as a new start of the program would.
const Store kStores[] = {
    {"prefs", "prefs.sqlite",
     [](const fs::path& p) { Prefs::openFile(p)->setInt("game_coins", 5000); },
     [](const fs::path& p) { return Prefs::openFile(p)->getInt("game_coins") == 5000; },
     [](const fs::path& p) {
         // Only the preferences are asked directly whether they run from memory. For the other
         // two, the test goes by the logged line and the unchanged file.
         auto prefs = Prefs::openFile(p);
         prefs->setInt("later", 7);
         return prefs->getInt("later") == 7 && prefs->runsFromMemory();
     }},
    {"purchase ledger", "purchases.sqlite",
     [](const fs::path& p) { PurchaseLedger(p.string()).add("compra_coins_2", "purchased"); },
     [](const fs::path& p) { return PurchaseLedger(p.string()).entries("purchased").size() == 1; },
     [](const fs::path& p) {
         // The file already holds compra_coins_2 from the write above. A single entry here
         // therefore means the ledger in memory began empty and has only the purchase of this run.
         PurchaseLedger ledger(p.string());
         const std::string id = ledger.add("compra_coins_1", "purchased");
         return ledger.move(id, "purchased", "consumed") && ledger.entries().size() == 1;
     }},
    {"game service", "gameservice.sqlite",
     [](const fs::path& p) { GameServiceStore(p.string()).setPlayerName("Ann"); },
     [](const fs::path& p) { return GameServiceStore(p.string()).playerName() == "Ann"; },
     [](const fs::path& p) {
         // The name and the score are read back through the same open store, since nothing kept in
         // memory outlives it.
         GameServiceStore store(p.string());
         store.setPlayerName("Bo");
         store.addScore("LB", 3, "Bo", "2026-12-24");
         return store.playerName() == "Bo" && store.topScores("LB", 1, "Bo").size() == 1;
     }},
};

struct SqliteCloser {
    void operator()(sqlite3* db) const { sqlite3_close(db); }
};

// Another program holding the file past the busy timeout.
std::unique_ptr<sqlite3, SqliteCloser> holdLock(const fs::path& file) {
    // Handed to the owner without looking at the result, because sqlite3_open usually gives a
    // handle even when it fails, and that one needs closing too.
    sqlite3* raw = nullptr;
    sqlite3_open(file.c_str(), &raw);
    std::unique_ptr<sqlite3, SqliteCloser> db(raw);
    // In WAL mode BEGIN EXCLUSIVE alone would still let others read. The exclusive locking mode
    // set before it keeps readers out as well. The lock lasts until the returned connection is
    // closed.
    sqlite3_exec(raw, "PRAGMA locking_mode = EXCLUSIVE; BEGIN EXCLUSIVE", nullptr, nullptr,
                 nullptr);
    return db;
}

TEST(StoreFaults, AFileThatCannotBeUsedNowIsLeftAsItIsAndTheRunGoesOnInMemory) {
    enum class Cause { FullDisk, HeldLock };
    for (const Cause cause : {Cause::FullDisk, Cause::HeldLock}) {
        for (const Store& store : kStores) {
            SCOPED_TRACE(std::string(store.name) +
                         (cause == Cause::FullDisk ? ", full disk" : ", held lock"));
            // A new disk for each pair of cause and store, so no file or filler is carried over
            // from the pair before.
            SmallDisk disk;
            if (!disk.mounted()) GTEST_SKIP() << "mounting a small tmpfs needs root";
            const fs::path file = disk.dir() / store.file;
            store.write(file);
            // Read before the lock is taken: closing any descriptor of a file drops the POSIX
            // locks the process has on it, and SQLite uses those on Unix.
            const std::string before = readFile(file);
            ASSERT_FALSE(before.empty());

            std::vector<std::string> lines;
            {
                // Declared outside the if so that the lock lasts through the store's run. It is
                // let go at the end of this scope, before the file is read again.
                std::unique_ptr<sqlite3, SqliteCloser> lock;
                if (cause == Cause::FullDisk) disk.fill();
                if (cause == Cause::HeldLock) lock = holdLock(file);
                // Starts after the fault is in place, so the lines it holds come from the run
                // under the fault. They are copied out because the capture ends with the scope.
                DiagnosticsCapture cap;
                EXPECT_TRUE(store.worksThisRun(file));
                lines = cap.lines();
                disk.release();
            }
            // An ASSERT, since the checks below read lines[0].
            ASSERT_EQ(lines.size(), 1u) << ::testing::PrintToString(lines);
            EXPECT_THAT(lines[0], HasSubstr(file.string()));
            EXPECT_THAT(lines[0], HasSubstr("in memory"));
            // A full disk or a held lock is no damage, so the file must not have been moved away,
            // and its bytes must be the same as before.
            EXPECT_THAT(setAsideIn(disk.dir()), ::testing::IsEmpty());
            EXPECT_EQ(readFile(file), before) << "the file was changed";

            // With room again, or the other program gone, everything is there.
            DiagnosticsCapture quiet;
            EXPECT_TRUE(store.holds(file));
            EXPECT_THAT(quiet.lines(), ::testing::IsEmpty());
        }
    }
}

TEST(StoreFaults, ADamagedFileIsSetAsideAndAFreshOneStarted) {
    struct Damage {
        const char* name;
        // Gets the store as well as the path, because the table to spoil differs from store to
        // store.
        std::function<void(const fs::path&, const Store&)> make;
    };
    const Damage damages[] = {
        {"garbage bytes",
         [](const fs::path& p, const Store&) {
             // The fixed seed gives the same bytes on every run. The text put in front of them
             // takes the place of the header SQLite looks for, so the file is no database from its
             // first byte: 12 + 6000 = 6012 bytes in all.
             std::string bytes(6000, '\0');
             std::mt19937 random(11);
             for (char& c : bytes) c = static_cast<char>(random());
             writeFile(p, "no database " + bytes);
         }},
        {"a table of another shape",
         [](const fs::path& p, const Store& s) {
             // This one is a sound SQLite file with a table of the expected name but other
             // columns. CREATE TABLE IF NOT EXISTS would accept it silently, so only a look at the
             // columns can tell.
             sqlite3* raw = nullptr;
             sqlite3_open(p.c_str(), &raw);
             std::unique_ptr<sqlite3, SqliteCloser> db(raw);
             const std::string table = std::string(s.name) == "prefs"          ? "prefs"
                                       : std::string(s.name) == "game service" ? "player"
                                                                               : "purchases";
             const std::string sql = "CREATE TABLE " + table + " (name TEXT, v INTEGER)";
             ASSERT_EQ(sqlite3_exec(raw, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
         }},
    };
    for (const Damage& damage : damages) {
        for (const Store& store : kStores) {
            SCOPED_TRACE(std::string(store.name) + ", " + damage.name);
            // A directory of its own for every pair, so the set-aside files counted below can only
            // come from this one.
            const fs::path dir =
                fs::temp_directory_path() / ("store-damage-" + std::to_string(getpid()) + "-" +
                                             std::to_string(std::random_device{}()));
            fs::create_directories(dir);
            const fs::path file = dir / store.file;
            damage.make(file, store);
            const std::string original = readFile(file);
            {
                DiagnosticsCapture cap;
                // Opening the store is what finds the damage. The same call then writes its value
                // into the fresh file, which is looked for at the end.
                store.write(file);
                ASSERT_EQ(cap.lines().size(), 1u) << ::testing::PrintToString(cap.lines());
                EXPECT_THAT(cap.lines()[0], HasSubstr(file.string() + " is damaged ("));
            }
            const auto aside = setAsideIn(dir);
            ASSERT_EQ(aside.size(), 1u);
            // Compared inside EXPECT_TRUE so that a failure does not print thousands of random
            // bytes.
            EXPECT_TRUE(readFile(aside[0]) == original) << "the damaged bytes were changed";
            // The fresh file is a file: what went into it is there at the next start.
            DiagnosticsCapture quiet;
            EXPECT_TRUE(store.holds(file));
            EXPECT_THAT(quiet.lines(), ::testing::IsEmpty());
            fs::remove_all(dir);
        }
    }
}

TEST(StoreFaults, EveryStoreFileWritesDurably) {
    std::string where;
    const fs::path file =
        fs::temp_directory_path() / ("durable-" + std::to_string(getpid()) + "-" +
                                     std::to_string(std::random_device{}()) + ".sqlite");
    {
        // The column list repeats the table of the SQL, so the new file passes as undamaged. The
        // path reported in where shows that the database is on disk and not in memory.
        SqliteDb db = openDataFile(file.string(), "CREATE TABLE IF NOT EXISTS t (x TEXT NOT NULL)",
                                   {{"t", {{"x", "TEXT", true, 0}}}}, "test", where);
        EXPECT_EQ(where, file.string());
        sqlite3_stmt* raw = nullptr;
        // The setting belongs to a connection, not to the file, so it has to be asked on the very
        // one openDataFile returned.
        sqlite3_prepare_v2(db.get(), "PRAGMA synchronous", -1, &raw, nullptr);
        // Declared after db and so finalised before it is closed.
        SqliteStmt stmt(raw);
        ASSERT_EQ(sqlite3_step(raw), SQLITE_ROW);
        EXPECT_EQ(sqlite3_column_int(raw, 0), 2) << "synchronous FULL";
    }
    // The companion files may not exist, and removing a missing file is no error.
    for (const char* end : {"", "-wal", "-shm"}) fs::remove(file.string() + end);
}

// Renaming the player while being killed at random moments: the row is always there, with the
// old name or the new one. RENAME_KILLS sets the number of kills (bench/store_kill_storms.sh).
TEST(StoreFaults, ThePlayersNameSurvivesAKillMidRename) {
    const char* asked = std::getenv("RENAME_KILLS");
    // Text that is not a number gives 0 rounds, and the check on renamedAtAll then fails instead
    // of passing with nothing tried.
    const int kKills = asked ? std::atoi(asked) : 60;
    const fs::path dir = fs::temp_directory_path() / ("rename-kill-" + std::to_string(getpid()));
    fs::create_directories(dir);
    const fs::path file = dir / "gameservice.sqlite";
    // The row exists before the first kill, so no round has an excuse for finding none. The store
    // is closed again at once, as SQLite connections must not be carried over a fork.
    GameServiceStore(file.string()).setPlayerName("name-0");
    std::mt19937 random(5);
    int renamedAtAll = 0;
    for (int round = 0; round < kKills; ++round) {
        // The child sends one byte through this pipe once its store is open, so the kill falls
        // among the renames and not in the opening.
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        const pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            close(ready[0]);
            DiagnosticsCapture quiet;
            GameServiceStore store(file.string());
            // Leaves with _exit so that the child does not run the exit handlers it shares with
            // the test program.
            if (write(ready[1], "x", 1) != 1) _exit(1);
            // Has no end of its own: the child renames until it is killed.
            for (int i = 1;; ++i) store.setPlayerName("name-" + std::to_string(i));
        }
        // With the parent's copy of the write end closed, a child that dies early makes the read
        // return 0 instead of blocking.
        close(ready[1]);
        char byte = 0;
        const bool started = read(ready[0], &byte, 1) == 1;
        close(ready[0]);
        // Up to 20 ms of renaming, so the kill can land anywhere in a write.
        usleep(std::uniform_int_distribution<int>(0, 20000)(random));
        kill(pid, SIGKILL);
        // Once the child is reaped its locks are gone, and the store can be opened here. Whether
        // it started is asserted only afterwards, so a failure leaves no child running.
        waitpid(pid, nullptr, 0);
        ASSERT_TRUE(started);
        DiagnosticsCapture cap;
        // Opening the file again makes SQLite recover from whatever the kill interrupted.
        const std::string name = GameServiceStore(file.string()).playerName();
        ASSERT_TRUE(name.starts_with("name-")) << "round " << round << ": no player row";
        // Counts the rounds that end with any name but the first. A rename from an earlier round
        // counts too, since no child writes name-0.
        renamedAtAll += name != "name-0";
        EXPECT_THAT(cap.lines(), ::testing::IsEmpty());
    }
    // Without a single rename on disk the kills would have proved nothing.
    EXPECT_GT(renamedAtAll, 0);
    std::string health;
    {
        sqlite3* raw = nullptr;
        sqlite3_open(file.c_str(), &raw);
        // The callback runs once for each row and joins them. A healthy file gives the single row
        // "ok", while any problem, or a check that could not run, leaves another text.
        sqlite3_exec(
            raw, "PRAGMA integrity_check",
            [](void* out, int, char** values, char**) {
                *static_cast<std::string*>(out) += values[0] ? values[0] : "";
                return 0;
            },
            &health, nullptr);
        sqlite3_close(raw);
    }
    EXPECT_EQ(health, "ok");
    RecordProperty("renamed", renamedAtAll);
    fs::remove_all(dir);
}

}  // namespace
}  // namespace engine::test
