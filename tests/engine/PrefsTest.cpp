/*
 * Exercises the preference store from its value types and JSON text to damaged files, failed
 * writes and sudden death of the process. Each file test gets a folder of its own, and small
 * helpers read, write or query the database file directly, so that the store is checked against
 * what is really on disk. Closing and reopening the store is the usual proof that something was
 * saved. The durability tests run the store in a forked child that reports through a pipe, and the
 * parent then opens the file the child left.
 */
#include "engine/prefs/Prefs.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <random>
#include <utility>

#include "engine/Diagnostics.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

namespace fs = std::filesystem;

std::string readFile(const fs::path& path) {
    // Binary mode keeps every byte as it is. A missing file gives an empty string.
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeFile(const fs::path& path, std::string_view bytes) {
    // Opening this way truncates, so whatever the file held before is gone.
    std::ofstream out(path, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Lets a unique_ptr close the connection on every way out of the helpers.
struct SqliteClose {
    void operator()(sqlite3* db) const { sqlite3_close(db); }
};

// Runs SQL on the file behind the store's back, as another program would.
void execSql(const fs::path& path, const char* sql) {
    // sqlite3_open usually hands out a connection even when it fails, so it goes to its owner
    // before anything else. It creates a missing file but not a missing folder.
    sqlite3* raw = nullptr;
    sqlite3_open(path.c_str(), &raw);
    std::unique_ptr<sqlite3, SqliteClose> db(raw);
    char* error = nullptr;
    // A failed assertion leaves only this helper; the calling test goes on.
    ASSERT_EQ(sqlite3_exec(db.get(), sql, nullptr, nullptr, &error), SQLITE_OK) << error;
}

// Gives the first column of the last row as text. A NULL, an empty result and a failed query all
// give an empty string.
std::string queryText(const fs::path& path, const char* sql) {
    sqlite3* raw = nullptr;
    sqlite3_open(path.c_str(), &raw);
    std::unique_ptr<sqlite3, SqliteClose> db(raw);
    std::string result;
    sqlite3_exec(
        db.get(), sql,
        [](void* out, int, char** values, char**) {
            *static_cast<std::string*>(out) = values[0] != nullptr ? values[0] : "";
            // Any other value would make sqlite3_exec stop with an error.
            return 0;
        },
        &result, nullptr);
    return result;
}

class PrefsFileTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process id and a random number keep runs at the same time out of each other's
        // folders.
        dir_ = fs::temp_directory_path() / ("prefs-test-" + std::to_string(getpid()) + "-" +
                                            std::to_string(std::random_device{}()));
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    // Nested below a folder that does not exist yet, so opening must create it.
    fs::path file() const { return dir_ / "data" / "prefs.sqlite"; }

    // Finds the files the store has set aside. The -wal and -shm files SQLite keeps beside a
    // database are left out, so each damaged database counts once.
    std::vector<fs::path> damagedCopies() const {
        std::vector<fs::path> found;
        for (const auto& entry : fs::directory_iterator(file().parent_path())) {
            const std::string name = entry.path().filename().string();
            if (name.starts_with("prefs.sqlite.damaged-") && !name.ends_with("-wal") &&
                !name.ends_with("-shm")) {
                found.push_back(entry.path());
            }
        }
        // A directory is listed in no particular order; sorting makes the result repeatable.
        std::sort(found.begin(), found.end());
        return found;
    }

    fs::path dir_;
};

using PrefsDamageTest = PrefsFileTest;
using PrefsDurabilityTest = PrefsFileTest;

TEST_F(PrefsFileTest, ValuesOfEachTypeSurviveReopening) {
    // A key or value pasted into an SQL statement would end the string at the quote and drop the
    // table; bound as a parameter it is plain text.
    const std::string injection = "x'); DROP TABLE prefs; --";
    // The length is given because a literal alone would end at the zero byte and leave just "a".
    const std::string withNul("a\0b", 3);
    {
        DiagnosticsCapture cap;
        auto prefs = Prefs::openFile(file());
        EXPECT_THAT(cap.lines(), IsEmpty()) << "a new file is not a warning";
        prefs->setInt("min", std::numeric_limits<std::int32_t>::min());
        prefs->setInt("max", std::numeric_limits<std::int32_t>::max());
        prefs->setFloat("tenth", 0.1f);
        prefs->setFloat("tiny", std::numeric_limits<float>::denorm_min());
        prefs->setFloat("big", std::numeric_limits<float>::max());
        // Negative zero equals zero in a comparison, so its sign is checked on reading. The
        // default there is 1, which has no sign bit, so a lost entry fails as well.
        prefs->setFloat("negzero", -0.0f);
        prefs->setFloat("inf", std::numeric_limits<float>::infinity());
        prefs->setFloat("nan", std::numeric_limits<float>::quiet_NaN());
        prefs->setString("empty", "");
        prefs->setString("utf8", "Ça va? ♠♥ 日本");
        prefs->setString(injection, injection);
        prefs->setString(withNul, withNul);
        prefs->setInt("", 42);
        // The same key set twice with different types: the later text must replace the number, and
        // reading it as an int then gives the default.
        prefs->setInt("retyped", 1);
        prefs->setString("retyped", "now text");
    }
    // The store is closed by now, and WAL mode must have stayed with the file.
    EXPECT_EQ(queryText(file(), "PRAGMA journal_mode"), "wal");

    auto prefs = Prefs::openFile(file());
    EXPECT_EQ(prefs->getInt("min", 5), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(prefs->getInt("max", 5), std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(prefs->getFloat("tenth"), 0.1f);
    EXPECT_EQ(prefs->getFloat("tiny"), std::numeric_limits<float>::denorm_min());
    EXPECT_EQ(prefs->getFloat("big"), std::numeric_limits<float>::max());
    EXPECT_TRUE(std::signbit(prefs->getFloat("negzero", 1)));
    EXPECT_EQ(prefs->getFloat("inf"), std::numeric_limits<float>::infinity());
    EXPECT_TRUE(std::isnan(prefs->getFloat("nan")));
    EXPECT_EQ(prefs->getString("empty", "default"), "");
    EXPECT_EQ(prefs->getString("utf8"), "Ça va? ♠♥ 日本");
    EXPECT_EQ(prefs->getString(injection), injection);
    EXPECT_EQ(prefs->getString(withNul), withNul);
    EXPECT_EQ(prefs->getInt(""), 42);
    EXPECT_EQ(prefs->getString("retyped"), "now text");
    EXPECT_EQ(prefs->getInt("retyped", -1), -1);
    // Eight numbers with names of their own, four texts, the empty key and "retyped" make 14; a
    // second row for "retyped" would give 15.
    EXPECT_EQ(prefs->entries().size(), 14u);
}

TEST(PrefsTypes, ReadingWithAnotherTypeGivesTheDefault) {
    const PrefType all[] = {PrefType::Int, PrefType::Float, PrefType::String};
    for (PrefType stored : all) {
        for (PrefType read : all) {
            SCOPED_TRACE(testing::Message() << "stored " << static_cast<int>(stored) << " read "
                                            << static_cast<int>(read));
            // A new store for each of the nine pairs, so no value is left over from the last one.
            auto prefs = Prefs::inMemory();
            switch (stored) {
                case PrefType::Int:
                    prefs->setInt("a", 3);
                    break;
                case PrefType::Float:
                    prefs->setFloat("a", 2.5f);
                    break;
                case PrefType::String:
                    prefs->setString("a", "x");
                    break;
            }
            // Each default differs from the stored value, 7 against 3 for an int, so the result
            // shows which of the two was returned.
            const bool same = stored == read;
            switch (read) {
                case PrefType::Int:
                    EXPECT_EQ(prefs->getInt("a", 7), same ? 3 : 7);
                    break;
                case PrefType::Float:
                    EXPECT_EQ(prefs->getFloat("a", 7.5f), same ? 2.5f : 7.5f);
                    break;
                case PrefType::String:
                    EXPECT_EQ(prefs->getString("a", "def"), same ? "x" : "def");
                    break;
            }
            // A read with the wrong type must not remove the entry or hide the key.
            EXPECT_TRUE(prefs->hasKey("a"));
        }
    }
}

TEST(PrefsTypes, SettingAnotherTypeReplacesValueAndType) {
    auto prefs = Prefs::inMemory();
    prefs->setString("a", "x");
    prefs->setFloat("a", 1.5f);
    const auto entries = prefs->entries();
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].second.type, PrefType::Float);
    EXPECT_EQ(prefs->getFloat("a"), 1.5f);
    EXPECT_EQ(prefs->getString("a", "gone"), "gone");
}

TEST_F(PrefsFileTest, DeletionsAreStoredToo) {
    {
        auto prefs = Prefs::openFile(file());
        prefs->setInt("a", 1);
        prefs->setInt("b", 2);
        prefs->setString("c", "three");
        prefs->deleteKey("b");
        // Deleting an unknown key must leave the other entries as they are.
        prefs->deleteKey("never-set");
        EXPECT_TRUE(prefs->hasKey("a"));
        EXPECT_FALSE(prefs->hasKey("b"));
        EXPECT_EQ(prefs->getInt("b", -1), -1);
    }
    {
        auto prefs = Prefs::openFile(file());
        EXPECT_TRUE(prefs->hasKey("a"));
        EXPECT_FALSE(prefs->hasKey("b"));
        EXPECT_EQ(prefs->getString("c"), "three");
        // Cleared in one session and checked in the next: only the key set after the clearing may
        // be in the file.
        prefs->deleteAll();
        EXPECT_TRUE(prefs->entries().empty());
        prefs->setInt("after", 9);
    }
    auto prefs = Prefs::openFile(file());
    const auto entries = prefs->entries();
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].first, "after");
    EXPECT_EQ(prefs->getInt("after"), 9);
}

TEST(PrefsJson, OneSortedLineWithEscapedStrings) {
    auto prefs = Prefs::inMemory();
    // Covers a quote, a backslash, a line break, a tab, a control character and text beyond ASCII.
    // The space after \x01 also ends the hex escape.
    prefs->setString("s", "q\"b\\n\nt\tc\x01 é♠");
    prefs->setInt("b", -3);
    prefs->setFloat("a", 0.1f);
    prefs->setString("k\"ey", "");
    prefs->setFloat("nan", std::numeric_limits<float>::quiet_NaN());
    const std::string json = prefs->toJson();
    EXPECT_EQ(json, R"({"a":{"type":"float","value":0.1},"b":{"type":"int","value":-3},)"
                    R"("k\"ey":{"type":"string","value":""},"nan":{"type":"float","value":null},)"
                    R"("s":{"type":"string","value":"q\"b\\n\nt\tc\u0001 é♠"}})");
    // An independent parser must get the original string back, so the escaping is checked by more
    // than its looks.
    const auto parsed = nlohmann::json::parse(json);
    EXPECT_EQ(parsed["s"]["value"], "q\"b\\n\nt\tc\x01 é♠");
    EXPECT_EQ(Prefs::inMemory()->toJson(), "{}");
}

TEST(PrefsJson, ValuesThatJsonCannotHoldAsSuchStillGiveValidJson) {
    auto prefs = Prefs::inMemory();
    prefs->setFloat("max", std::numeric_limits<float>::max());
    prefs->setFloat("inf", -std::numeric_limits<float>::infinity());
    prefs->setFloat("negzero", -0.0f);
    prefs->setFloat("whole", 3);
    // The byte 0xFF never occurs in UTF-8, so it is written as the replacement character. The key
    // below, with 0xFE, is treated the same way.
    prefs->setString("bad", "a\xff");
    prefs->setInt("k\xfe", 1);
    EXPECT_EQ(prefs->toJson(), R"({"bad":{"type":"string","value":"a�"},)"
                               R"("inf":{"type":"float","value":null},)"
                               R"("k�":{"type":"int","value":1},)"
                               R"("max":{"type":"float","value":3.4028235e+38},)"
                               R"("negzero":{"type":"float","value":-0},)"
                               R"("whole":{"type":"float","value":3}})");
}

TEST_F(PrefsDamageTest, DamagedFileIsSetAsideAndStoreStartsEmpty) {
    struct Case {
        const char* name;
        // Makes the damaged file at the given path. It is a plain function pointer, so the cases
        // cannot capture anything.
        void (*make)(const fs::path&);
    };
    const Case cases[] = {
        {"garbage bytes",
         [](const fs::path& p) {
             std::string bytes(5000, '\0');
             // A fixed seed gives the same garbage on every run.
             std::mt19937 random(7);
             for (char& c : bytes) c = static_cast<char>(random());
             writeFile(p, "not a database " + bytes);
         }},
        {"corrupt page",
         [](const fs::path& p) {
             {
                 // The inner block closes the store before the file is read; the last connection
                 // to close moves the WAL into the main file, so the bytes are all there.
                 auto prefs = Prefs::openFile(p);
                 for (int i = 0; i < 200; ++i) prefs->setString("k" + std::to_string(i), "v");
             }
             std::string bytes = readFile(p);
             ASSERT_GT(bytes.size(), 8192u);
             // Overwrites bytes 4096 to 8191 and leaves the header at the start alone, so the file
             // still looks like a database and the damage shows only further in.
             std::fill(bytes.begin() + 4096, bytes.begin() + 8192, '\xA5');
             writeFile(p, bytes);
         }},
        {"table missing", [](const fs::path& p) { execSql(p, "CREATE TABLE other (x)"); }},
        {"table of another shape",
         [](const fs::path& p) { execSql(p, "CREATE TABLE prefs (name TEXT, v INTEGER)"); }},
        {"row breaking the table's rules",
         [](const fs::path& p) {
             // The table has the right columns and accepts the row, but "lots" is no int. The
             // store must find this by looking at the values.
             execSql(p,
                     "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL "
                     "CHECK (type IN ('int', 'float', 'string')), value);"
                     "INSERT INTO prefs VALUES ('coins', 'int', 'lots')");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the copy set aside by the case before, so that exactly one is expected each time.
        fs::remove_all(file().parent_path());
        fs::create_directories(file().parent_path());
        c.make(file());
        // Read before the store touches the file, to prove that the copy set aside is unchanged
        // byte for byte.
        const std::string original = readFile(file());

        std::vector<std::string> warnings;
        std::unique_ptr<Prefs> prefs;
        {
            DiagnosticsCapture cap;
            prefs = Prefs::openFile(file());
            warnings = cap.lines();
        }

        const auto copies = damagedCopies();
        ASSERT_EQ(copies.size(), 1u);
        // Compared inside EXPECT_TRUE so that a failure does not print thousands of raw bytes.
        EXPECT_TRUE(readFile(copies[0]) == original) << "the damaged bytes were changed";
        ASSERT_EQ(warnings.size(), 1u);
        EXPECT_THAT(warnings[0], HasSubstr("prefs: " + file().string() + " is damaged ("));
        EXPECT_THAT(warnings[0], HasSubstr("moved it to " + copies[0].string()));
        EXPECT_TRUE(prefs->entries().empty());

        prefs->setInt("fresh", 1);
        // Closed before reopening, so the value must come from the new file; no second warning may
        // appear, as that file is sound.
        prefs.reset();
        DiagnosticsCapture cap;
        prefs = Prefs::openFile(file());
        EXPECT_THAT(cap.lines(), IsEmpty());
        EXPECT_EQ(prefs->getInt("fresh"), 1);
    }
}

TEST_F(PrefsDamageTest, EachDamagedFileGetsItsOwnName) {
    fs::create_directories(file().parent_path());
    for (const char* bytes : {"first garbage of some length", "second garbage of some length"}) {
        writeFile(file(), bytes);
        const DiagnosticsCapture cap;
        // The returned store is destroyed at once, which closes the new file before the next round
        // overwrites it with garbage.
        Prefs::openFile(file());
    }
    const auto copies = damagedCopies();
    // Two files damaged shortly after each other must both be kept; one name for both would lose
    // the first.
    ASSERT_EQ(copies.size(), 2u);
    EXPECT_TRUE(readFile(copies[0]) != readFile(copies[1]));
}

TEST_F(PrefsDamageTest, UnusablePathFallsBackToMemoryWithAWarning) {
    // Takes the name of the folder the store needs, so the folder cannot be created.
    writeFile(dir_ / "data", "a file where a folder should be");
    DiagnosticsCapture cap;
    auto prefs = Prefs::openFile(file());
    EXPECT_THAT(cap.lines(),
                ElementsAre(AllOf(HasSubstr("prefs: cannot use " + file().string() + " ("),
                                  HasSubstr("keeping preferences in memory only"))));
    // What stands in the way belongs to somebody else and must not be moved or overwritten.
    EXPECT_EQ(readFile(dir_ / "data"), "a file where a folder should be");
    prefs->setString("k", "v");
    EXPECT_EQ(prefs->getString("k"), "v");
}

// Child side of the tests below: only the store and raw system calls, then _exit.
[[noreturn]] void childExit(bool ok) {
    // _exit skips destructors and exit handlers, so the child neither runs the fixture's TearDown,
    // which would delete the folder, nor prints test output inherited from the parent. The store
    // is not closed either, so what it saved was saved by the setters.
    _exit(ok ? 0 : 1);
}

// A forked child that is killed and reaped if a failed assertion leaves the test early.
class Child {
  public:
    explicit Child(pid_t pid) : pid_(pid) {}
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;
    ~Child() {
        // After reap the id is -1, and kill with -1 would signal every process the user may
        // signal.
        if (pid_ > 0) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
    }
    // Waits for the child to end and returns its wait status.
    int reap() {
        int status = 0;
        // The id is cleared as it is used, because once the child is reaped the kernel may give
        // that number to another process.
        waitpid(std::exchange(pid_, -1), &status, 0);
        return status;
    }
    // Only sends the signal; reap must follow to collect the child and learn how it ended.
    void kill9() const { kill(pid_, SIGKILL); }

  private:
    pid_t pid_;
};

TEST_F(PrefsDurabilityTest, FailedWriteWarnsAndKeepsValueInMemory) {
    int errPipe[2];
    ASSERT_EQ(pipe(errPipe), 0);
    // Large enough at 256 KiB to outgrow the size limit set below.
    const std::string big(256 * 1024, 'z');
    const fs::path wal = fs::path(file().string() + "-wal");
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        close(errPipe[0]);
        // Opened after the fork, as an SQLite connection must not be carried from a parent into a
        // child.
        auto prefs = Prefs::openFile(file());
        prefs->setInt("before", 1);
        // Redirected only now, so the pipe receives what is printed from the failing write on.
        dup2(errPipe[1], STDERR_FILENO);
        // The file size limit makes the next append fail as a full disk would.
        signal(SIGXFSZ, SIG_IGN);
        std::error_code ec;
        // The larger of the two files sets the limit, so what has been written still fits but
        // neither can grow past it. With SIGXFSZ ignored, the write returns an error and the
        // process is not killed.
        const auto limit =
            static_cast<rlim_t>(std::max(fs::file_size(wal, ec), fs::file_size(file(), ec)));
        const rlimit lim{limit, limit};
        if (setrlimit(RLIMIT_FSIZE, &lim) != 0) childExit(false);
        prefs->setString("big", big);
        // The exit status tells the parent whether both values could still be read after the
        // failed write.
        childExit(prefs->getString("big") == big && prefs->getInt("before") == 1);
    }
    // While the parent held this end open, its read below would never see the end of the pipe.
    close(errPipe[1]);
    // Waiting before reading works because one line of warning fits in the pipe's buffer; a child
    // that filled it would block and never end.
    const int status = Child(pid).reap();
    std::string warning;
    char buffer[512];
    for (ssize_t n; (n = read(errPipe[0], buffer, sizeof buffer)) > 0;) warning.append(buffer, n);
    close(errPipe[0]);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status << " " << warning;
    // One line break means one warning, and it must name the key that was not stored.
    EXPECT_EQ(std::count(warning.begin(), warning.end(), '\n'), 1) << warning;
    EXPECT_NE(warning.find("\"big\""), std::string::npos) << warning;

    auto prefs = Prefs::openFile(file());
    EXPECT_EQ(prefs->getInt("before"), 1);
    // The failed value lived only in the child's memory, while the one written before it is in the
    // file.
    EXPECT_FALSE(prefs->hasKey("big"));
}

TEST_F(PrefsDurabilityTest, EveryAcknowledgedWriteSurvivesSigkill) {
    constexpr int kAcks = 300;
    int ackPipe[2];
    ASSERT_EQ(pipe(ackPipe), 0);
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        close(ackPipe[0]);
        auto prefs = Prefs::openFile(file());
        for (std::int32_t i = 0;; ++i) {
            // The number goes into the pipe only after setInt has returned, so receiving it means
            // that the store claimed the write was done.
            prefs->setInt("k" + std::to_string(i), i);
            if (write(ackPipe[1], &i, sizeof i) != sizeof i) childExit(false);
        }
    }
    // Owned before the first assertion that could leave the test, as the child's loop has no end
    // of its own.
    Child child(pid);
    // With this end closed, a child that dies early makes the read return 0 and the test fails at
    // once.
    close(ackPipe[1]);
    std::int32_t lastAck = -1;
    for (int got = 0; got < kAcks; ++got) {
        std::int32_t i = 0;
        // A pipe delivers writes this small whole.
        ASSERT_EQ(read(ackPipe[0], &i, sizeof i), static_cast<ssize_t>(sizeof i)) << "child died";
        // Numbers arrive without gaps, so the last one stands for all before it: after 300 of them
        // it is 299.
        ASSERT_EQ(i, lastAck + 1);
        lastAck = i;
    }
    child.kill9();
    const int status = child.reap();
    close(ackPipe[0]);
    // Makes sure that the child was killed while running and did not end by itself with an error.
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

    auto prefs = Prefs::openFile(file());
    std::vector<int> missing;
    // Keys after the last one read may or may not be there, and both are allowed; only the
    // acknowledged ones are checked.
    for (std::int32_t i = 0; i <= lastAck; ++i) {
        // The default of -1 equals no stored number, so a lost key always counts as missing.
        if (prefs->getInt("k" + std::to_string(i), -1) != i) missing.push_back(i);
    }
    // The message is put together only on failure, so front() is not called on an empty list.
    EXPECT_TRUE(missing.empty()) << missing.size() << " acknowledged writes lost, first k"
                                 << missing.front();
}

TEST(PrefsPath, DefaultPathFollowsXdgDataHome) {
    struct Case {
        // No value means that the variable is unset, which differs from being set to an empty
        // text.
        std::optional<const char*> xdg;
        const char* expected;
    };
    // Only an absolute folder is used. Unset, empty and relative values all fall back to
    // .local/share under HOME.
    const Case cases[] = {
        {"/xdg/data", "/xdg/data/MyApp/prefs.sqlite"},
        {std::nullopt, "/home/someone/.local/share/MyApp/prefs.sqlite"},
        {"", "/home/someone/.local/share/MyApp/prefs.sqlite"},
        {"relative/data", "/home/someone/.local/share/MyApp/prefs.sqlite"},
    };
    // Restores the variables this test changes, whatever happens.
    struct SavedEnv {
        std::optional<std::string> xdg, home;
        // Copied into a string, because the pointer from getenv may no longer hold once the
        // environment is changed.
        static std::optional<std::string> get(const char* name) {
            const char* v = std::getenv(name);
            return v != nullptr ? std::optional<std::string>(v) : std::nullopt;
        }
        // A variable that was not there is removed again, as an empty one would not be the same.
        static void put(const char* name, const std::optional<std::string>& v) {
            if (v)
                setenv(name, v->c_str(), 1);
            else
                unsetenv(name);
        }
        ~SavedEnv() {
            put("XDG_DATA_HOME", xdg);
            put("HOME", home);
        }
    } saved{SavedEnv::get("XDG_DATA_HOME"), SavedEnv::get("HOME")};

    // A made-up home folder makes the fallback path the same on every machine.
    setenv("HOME", "/home/someone", 1);
    for (const Case& c : cases) {
        // Names the case in a failure message; "(unset)" sets it apart from the empty text.
        SCOPED_TRACE(c.xdg.value_or("(unset)"));
        SavedEnv::put("XDG_DATA_HOME", c.xdg ? std::optional<std::string>(*c.xdg) : std::nullopt);
        EXPECT_EQ(Prefs::defaultPath("MyApp"), fs::path(c.expected));
    }
}

}  // namespace
}  // namespace engine
