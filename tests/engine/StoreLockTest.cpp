// One running program per store: the lock beside it, and the program that finds it taken.
#include "engine/StoreLock.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

namespace engine::test {
namespace {

namespace fs = std::filesystem;

// Each test works in a temporary directory of its own. The process id and a random number in its
// name keep concurrent runs from meeting on one lock.
class StoreLockTest : public ::testing::Test {
  protected:
    StoreLockTest()
        : dir(fs::temp_directory_path() / ("store-lock-" + std::to_string(getpid()) + "-" +
                                           std::to_string(std::random_device{}()))) {
        fs::create_directories(dir);
    }
    ~StoreLockTest() override { fs::remove_all(dir); }
    // The fixture leaves `data` uncreated, so the first test also requires taking a lock whose
    // parent directory does not exist yet.
    fs::path store() const { return dir / "data" / "prefs.sqlite"; }
    fs::path dir;
};

TEST_F(StoreLockTest, OneHolderAtATimeAndAKilledHolderLetsGo) {
    {
        StoreLock first(store());
        ASSERT_EQ(first.state(), StoreLock::State::Held) << first.error();
        EXPECT_EQ(first.file(), fs::path(store().string() + ".lock"));
        // The temporaries here and on the next line give up their locks at the end of the
        // statement. The first must be refused even though the holder is in the same process.
        EXPECT_EQ(StoreLock(store()).state(), StoreLock::State::HeldElsewhere);
        EXPECT_EQ(StoreLock(dir / "other.sqlite").state(), StoreLock::State::Held);
    }
    EXPECT_EQ(StoreLock(store()).state(), StoreLock::State::Held) << "let go with the holder";

    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    // The child reports through the pipe once it has tried the lock, so the parent never probes
    // too early. It leaves with `_exit`, because unwinding would run the fixture's destructor and
    // delete the directory under the parent.
    if (pid == 0) {
        close(ready[0]);
        StoreLock held(store());
        const char ok = held.state() == StoreLock::State::Held ? 1 : 0;
        if (write(ready[1], &ok, 1) != 1) _exit(1);
        pause();
        _exit(0);
    }
    close(ready[1]);
    char ok = 0;
    ASSERT_EQ(read(ready[0], &ok, 1), 1);
    close(ready[0]);
    ASSERT_EQ(ok, 1);
    EXPECT_EQ(StoreLock(store()).state(), StoreLock::State::HeldElsewhere);
    kill(pid, SIGKILL);
    // Reaping the child guarantees that it is gone, and its descriptors closed, before the lock is
    // tried again.
    waitpid(pid, nullptr, 0);
    EXPECT_EQ(StoreLock(store()).state(), StoreLock::State::Held);
}

TEST_F(StoreLockTest, ASecondProgramOnTheSameStoreSaysSoInOneLineAndStops) {
    const fs::path script = dir / "script.txt";
    std::ofstream(script) << "wait 0.1\n";
    fs::create_directories(store().parent_path());
    const std::string command = std::string(APP_BINARY_PATH) + " --headless --script " +
                                script.string() + " --prefs " + store().string() + " 2>&1";
    auto run = [&](std::string& output) {
        FILE* pipe = popen(command.c_str(), "r");
        std::array<char, 512> buffer{};
        // Reads to end of file before `pclose`, so a chatty program cannot block on a full pipe.
        // Output is appended, hence a fresh string per run.
        for (std::size_t n; (n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0;)
            output.append(buffer.data(), n);
        const int status = pclose(pipe);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    };
    {
        const StoreLock first(store());
        ASSERT_EQ(first.state(), StoreLock::State::Held);
        std::string output;
        EXPECT_EQ(run(output), 1);
        EXPECT_EQ(output, "another copy of the program is already running on " + store().string() +
                              "; use that one, or close it first\n");
        EXPECT_FALSE(fs::exists(store())) << "the second program opened the store";
    }
    std::string output;
    EXPECT_EQ(run(output), 0) << output;
    EXPECT_TRUE(fs::exists(store()));
}

}  // namespace
}  // namespace engine::test
