/*
 * Checks how the assets folder is found from the program's path. A folder named assets beside the
 * program is taken first; otherwise the answer is the share folder of the install prefix, even if
 * it does not exist. The fixture lays out both cases in a temporary folder, and the last test asks
 * about the running program itself.
 */
#include "engine/DataDir.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>

namespace engine {
namespace {

namespace fs = std::filesystem;

class DataDirTest : public testing::Test {
  protected:
    void SetUp() override {
        root_ = fs::temp_directory_path() / ("datadir-" + std::to_string(getpid()));
        fs::remove_all(root_);
        fs::create_directories(root_ / "prefix" / "bin");
        fs::create_directories(root_ / "build" / "assets");
    }
    void TearDown() override { fs::remove_all(root_); }
    fs::path root_;
};

TEST_F(DataDirTest, BuildTreeUsesTheAssetsBesideTheProgram) {
    EXPECT_EQ(assetsDirFor(root_ / "build" / "solitaire-collection"), root_ / "build" / "assets");
}

TEST_F(DataDirTest, InstalledProgramUsesItsPrefixShareFolder) {
    EXPECT_EQ(assetsDirFor(root_ / "prefix" / "bin" / "solitaire-collection"),
              root_ / "prefix" / "share" / APP_DATA_DIR_NAME / "assets");
}

TEST_F(DataDirTest, AFileNamedAssetsIsNotTheDataFolder) {
    // Being there is not enough: a plain file must still lead to the share folder.
    std::ofstream(root_ / "prefix" / "bin" / "assets") << "not a folder";
    EXPECT_EQ(assetsDirFor(root_ / "prefix" / "bin" / "solitaire-collection"),
              root_ / "prefix" / "share" / APP_DATA_DIR_NAME / "assets");
}

TEST(DataDir, ThisProgramFindsTheTranslationResource) {
    EXPECT_TRUE(fs::is_regular_file(assetsDir() / "string.tsv")) << assetsDir();
}

}  // namespace
}  // namespace engine
