// Writing several preferences at once: all of them reach the file, in one transaction that
// leaves the store ready for the next write.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <random>
#include <string>

#include "engine/prefs/Prefs.h"

namespace {

namespace fs = std::filesystem;
using engine::PrefType;
using engine::PrefValue;

TEST(PrefsTogetherTest, ValuesWrittenTogetherAreReadBackAfterReopening) {
    const fs::path dir = fs::temp_directory_path() / ("prefs-together-" + std::to_string(getpid()) +
                                                      "-" + std::to_string(std::random_device{}()));
    fs::create_directories(dir);
    {
        auto prefs = engine::Prefs::openFile(dir / "prefs.sqlite");
        prefs->setString("coins", "a string first");
        prefs->setTogether({{"coins", PrefValue{.type = PrefType::Int, .i = 750}},
                            {"credited", PrefValue{.type = PrefType::String, .s = "GPA.1"}}});
        EXPECT_EQ(prefs->getInt("coins"), 750);
        EXPECT_EQ(prefs->getString("credited"), "GPA.1");
        prefs->setInt("after", 1);  // the transaction is over
    }
    auto reopened = engine::Prefs::openFile(dir / "prefs.sqlite");
    EXPECT_EQ(reopened->getInt("coins"), 750);
    EXPECT_EQ(reopened->getString("credited"), "GPA.1");
    EXPECT_EQ(reopened->getInt("after"), 1);
    fs::remove_all(dir);
}

}  // namespace
