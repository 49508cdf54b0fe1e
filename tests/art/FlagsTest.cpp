// The fourteen flags: each one there, each different, each with its colours where they belong.
#include "art/Flags.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "art/LanguageArt.h"
#include "engine/render/PictureBank.h"

namespace art {
namespace {

// A 3:2 canvas; the spots below are shares of it, so they must stay under 1 to land inside.
constexpr int kW = 120, kH = 80;
const std::vector<std::string> kCodes = {"es", "en", "fr", "it", "de", "pt", "ru",
                                         "hu", "ca", "ro", "pl", "nl", "th", "no"};

engine::PictureBank bank() {
    engine::PictureBank b;
    addLanguagePictures(b);
    return b;
}

// Only the centre pixel is tested for opacity. Unlikeness is tested on the whole picture, since
// the set refuses a pixel vector it already holds.
TEST(Flags, EveryLanguageHasAnOpaqueFlagUnlikeAnyOther) {
    const engine::PictureBank pictures = bank();
    std::set<std::vector<std::uint32_t>> seen;
    for (const std::string& code : kCodes) {
        ASSERT_TRUE(pictures.has(flagName(code))) << code;
        const engine::Image flag = pictures.paint(flagName(code), kW, kH);
        ASSERT_EQ(flag.width, kW);
        EXPECT_EQ(flag.at(kW / 2, kH / 2) >> 24, 0xffu) << code;
        EXPECT_TRUE(seen.insert(flag.pixels).second) << code << " looks like another flag";
    }
}

// A point of a flag, as shares of its width and height, and the colour it shows there.
struct Spot {
    const char* code;
    double x, y;
    // Packed as 0xRRGGBB, with no alpha.
    std::uint32_t rgb;
};
// gtest finds this overload through the type's namespace and uses it to name the spot in a
// failure, in place of a dump of the struct's bytes.
void PrintTo(const Spot& s, std::ostream* os) {
    *os << s.code << " at (" << s.x << ", " << s.y << ")";
}

class FlagColours : public ::testing::TestWithParam<Spot> {};

TEST_P(FlagColours, SitWhereTheFlagHasThem) {
    const Spot& s = GetParam();
    const engine::Image flag = bank().paint(flagName(s.code), kW, kH);
    // Shares are cut down to whole pixels: the two "ca" spots, 0.05 and 0.17 down, fall on rows 4
    // and 13, the first yellow and the second red.
    const std::uint32_t got = flag.at(static_cast<int>(s.x * kW), static_cast<int>(s.y * kH));
    // Red, green and blue are compared separately, each within 12 of the wanted value; alpha is
    // left out.
    for (int shift : {16, 8, 0})
        EXPECT_NEAR(static_cast<int>((got >> shift) & 0xff),
                    static_cast<int>((s.rgb >> shift) & 0xff), 12)
            << std::hex << "got " << got;
}

// Each code has at least one spot. Two spots on opposite sides also fix the direction: a mirrored
// "fr" or an upside-down "pl" would show its colours swapped and fail.
INSTANTIATE_TEST_SUITE_P(
    Spots, FlagColours,
    ::testing::Values(Spot{"fr", 0.15, 0.5, 0x0055a4}, Spot{"fr", 0.85, 0.5, 0xef4135},
                      Spot{"it", 0.15, 0.5, 0x009246}, Spot{"de", 0.5, 0.15, 0x000000},
                      Spot{"de", 0.5, 0.85, 0xffce00}, Spot{"ru", 0.5, 0.5, 0x0039a6},
                      Spot{"hu", 0.5, 0.15, 0xce2939}, Spot{"hu", 0.5, 0.85, 0x477050},
                      Spot{"pl", 0.5, 0.25, 0xffffff}, Spot{"pl", 0.5, 0.75, 0xdc143c},
                      Spot{"nl", 0.5, 0.85, 0x21468b}, Spot{"ro", 0.5, 0.5, 0xfcd116},
                      Spot{"th", 0.5, 0.5, 0x2d2a4a}, Spot{"th", 0.5, 0.1, 0xa51931},
                      Spot{"ca", 0.5, 0.05, 0xfcdd09}, Spot{"ca", 0.5, 0.17, 0xda121a},
                      Spot{"es", 0.8, 0.1, 0xaa151b}, Spot{"es", 0.8, 0.5, 0xf1bf00},
                      Spot{"pt", 0.15, 0.5, 0x006600}, Spot{"pt", 0.85, 0.5, 0xff0000},
                      Spot{"no", 0.1, 0.15, 0xba0c2f}, Spot{"no", 0.36, 0.5, 0x00205b},
                      Spot{"en", 0.5, 0.5, 0xc8102e}, Spot{"en", 0.33, 0.08, 0x012169}));

}  // namespace
}  // namespace art
