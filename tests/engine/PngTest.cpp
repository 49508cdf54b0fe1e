/*
 * Checks PNG saving and loading through real files. Images built in memory go out through savePng
 * and back through loadPng, while other colour types are written straight with libpng, so the
 * loader is also tested on files the saver did not make. Each test works in its own temporary
 * folder, made before the test body and removed after it. Damaged input and failed saves must be
 * reported by return value, with no file left behind by a failed save.
 */
#include "engine/render/Png.h"

#include <gtest/gtest.h>
#include <png.h>
#include <unistd.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace engine {
namespace {

namespace fs = std::filesystem;

class PngTest : public ::testing::Test {
  protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // Process id plus test name keeps test processes that run at the same time out of each
        // other's folders.
        dir_ = fs::temp_directory_path() /
               ("png_test_" + std::to_string(::getpid()) + "_" + info->name());
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    fs::path dir_;
};

// Small, but with every alpha class and colours under transparent pixels (straight alpha).
Image sampleImage(int w, int h) {
    Image img(w, h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const auto alpha = static_cast<std::uint32_t>((x * 61 + y * 97) % 256);
            // Pixels are 0xAARRGGBB. At 5x3 the products stay within a byte (4 * 40 = 160, 2 * 70
            // = 140), so the channels do not overlap.
            img.at(x, y) = alpha << 24 | static_cast<std::uint32_t>(x * 40) << 16 |
                           static_cast<std::uint32_t>(y * 70) << 8 | ((x + y) * 23 & 0xFF);
        }
    }
    // Alpha 0 with a visible colour: premultiplying anywhere on the way would turn this into 0 and
    // break the comparison.
    img.at(0, 0) = 0x00FF8040;
    img.at(1, 0) = 0x01000000;
    img.at(2, 0) = 0xFFFFFFFF;
    return img;
}

TEST_F(PngTest, RoundTripKeepsEveryPixel) {
    const Image img = sampleImage(5, 3);
    std::string error;
    ASSERT_TRUE(savePng(img, dir_ / "a.png", &error)) << error;
    const auto back = loadPng(dir_ / "a.png");
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->width, 5);
    EXPECT_EQ(back->height, 3);
    EXPECT_EQ(back->pixels, img.pixels);
}

TEST_F(PngTest, LoadsOtherColourTypesAsArgb) {
    struct Case {
        const char* name;
        png_uint_32 format;
        std::vector<png_byte> data;      // 2x1 pixels, or palette indices
        std::vector<png_byte> colormap;  // RGBA entries for the palette case
        std::vector<std::uint32_t> expected;
    };
    const Case cases[] = {
        {"grey", PNG_FORMAT_GRAY, {0x00, 0xC8}, {}, {0xFF000000, 0xFFC8C8C8}},
        {"grey+alpha", PNG_FORMAT_GA, {0x10, 0x80, 0xF0, 0x00}, {}, {0x80101010, 0x00F0F0F0}},
        {"rgb", PNG_FORMAT_RGB, {1, 2, 3, 250, 251, 252}, {}, {0xFF010203, 0xFFFAFBFC}},
        {"palette+tRNS",
         PNG_FORMAT_RGBA_COLORMAP,
         {1, 0},
         {10, 20, 30, 40, 200, 100, 50, 255},
         {0xFFC86432, 0x280A141E}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        png_image image{};
        // libpng's simplified API refuses an image whose version is not set; the other fields must
        // start out zeroed.
        image.version = PNG_IMAGE_VERSION;
        image.width = 2;
        image.height = 1;
        image.format = c.format;
        // Four bytes per entry: the palette case has 8 bytes, so 2 entries. Its indices {1, 0}
        // pick them in reverse, so the first pixel expected is 200, 100, 50, 255, which is
        // 0xFFC86432.
        image.colormap_entries = static_cast<png_uint_32>(c.colormap.size() / 4);
        const fs::path file = dir_ / (std::string(c.name) + ".png");
        ASSERT_TRUE(png_image_write_to_file(&image, file.c_str(), 0, c.data.data(), 0,
                                            c.colormap.empty() ? nullptr : c.colormap.data()))
            << image.message;
        const auto back = loadPng(file);
        ASSERT_TRUE(back.has_value());
        EXPECT_EQ(back->pixels, c.expected);
    }
}

TEST_F(PngTest, LoadRejectsWhatIsNotAWholePng) {
    const Image noise = sampleImage(64, 64);
    ASSERT_TRUE(savePng(noise, dir_ / "whole.png"));
    std::ifstream in(dir_ / "whole.png", std::ios::binary);
    const std::string whole{std::istreambuf_iterator<char>(in), {}};
    // Makes sure that half the file reaches well past the 33 bytes of signature and header chunk,
    // while the 20-byte cut ends inside that header.
    ASSERT_GT(whole.size(), 200u);

    struct Case {
        const char* name;
        std::string bytes;
    };
    const Case cases[] = {
        {"text", "this is not a picture\n"},
        {"signature only", whole.substr(0, 8)},
        {"cut in the header", whole.substr(0, 20)},
        {"cut in the pixels", whole.substr(0, whole.size() / 2)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path file = dir_ / "broken.png";
        // The temporary stream is closed at the end of this statement, so the bytes are on file
        // before loadPng opens it.
        std::ofstream(file, std::ios::binary | std::ios::trunc) << c.bytes;
        EXPECT_FALSE(loadPng(file).has_value());
    }
    EXPECT_FALSE(loadPng(dir_ / "missing.png").has_value());
}

TEST_F(PngTest, SaveFailureExplainsItself) {
    struct Case {
        const char* name;
        Image image;
        fs::path path;
    };
    const Case cases[] = {
        {"missing folder", sampleImage(2, 2), dir_ / "no_such_folder" / "a.png"},
        {"empty image", Image{}, dir_ / "empty.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string error;
        EXPECT_FALSE(savePng(c.image, c.path, &error));
        // The message has to name the file, whether the path or the image was at fault.
        EXPECT_NE(error.find(c.path.filename().string()), std::string::npos) << error;
        EXPECT_FALSE(fs::exists(c.path));
    }
}

}  // namespace
}  // namespace engine
