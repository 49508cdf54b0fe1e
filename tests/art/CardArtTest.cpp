/*
 * Checks the playing-card pictures by painting them and counting pixels, with no stored reference
 * images. Helpers list the picture names of both decks, the back and the slots; the fixture's
 * tests paint names from a bank that addCardPictures has filled, then unpack pixels with rgba and
 * put them to small colour predicates. Many thresholds are fixed pixel counts tied to the painted
 * size, so a new size needs new counts. The later tests ask what a player can tell apart: the rank
 * in a narrow strip, court cards at a glance, suit signs by shape alone.
 */
#include "art/CardArt.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "engine/render/PictureBank.h"

namespace art {
namespace {

using engine::Image;

std::vector<std::string> pokerFaces() {
    std::vector<std::string> names;
    for (int pal = 1; pal <= 4; ++pal)
        for (int numero = 1; numero <= 13; ++numero) names.push_back(pokerFaceName(numero, pal));
    return names;
}

// Ranks stop at 12 here, not 13, so this deck gives 48 names against the poker deck's 52.
std::vector<std::string> spanishFaces() {
    std::vector<std::string> names;
    for (int pal = 1; pal <= 4; ++pal)
        for (int numero = 1; numero <= 12; ++numero) names.push_back(spanishFaceName(numero, pal));
    return names;
}

std::vector<std::string> slots() {
    std::vector<std::string> names = {pokerKingSlotName(), spanishKingSlotName()};
    for (int pal = 1; pal <= 4; ++pal) {
        names.push_back(pokerAceSlotName(pal));
        names.push_back(spanishAceSlotName(pal));
    }
    return names;
}

std::vector<std::string> cardFaces() {
    std::vector<std::string> names = pokerFaces();
    for (const std::string& n : spanishFaces()) names.push_back(n);
    return names;
}

// The full list the bank must hold: 52 + 48 faces, one back and 10 slots make 111 names. A picture
// added to the bank has to be added here too, or the size check fails.
std::vector<std::string> allPictures() {
    std::vector<std::string> names = cardFaces();
    names.push_back(backName());
    for (const std::string& n : slots()) names.push_back(n);
    return names;
}

struct Rgba {
    int r, g, b, a;
};

// Pixels are packed as 0xAARRGGBB. 0xff0055a4 gives r 0, g 85, b 164, a 255; the shifts bind
// tighter than the masks, so no brackets are needed.
Rgba rgba(std::uint32_t p) {
    return {static_cast<int>(p >> 16 & 0xff), static_cast<int>(p >> 8 & 0xff),
            static_cast<int>(p & 0xff), static_cast<int>(p >> 24)};
}

// Strong reds only: a red blended with the paper turns pink and no longer counts.
bool isRed(Rgba c) {
    // With r at 200, g and b may reach 90 (198 < 200) but not 91 (200.2).
    return c.r > 140 && c.g * 2.2 < c.r && c.b * 2.2 < c.r;
}
bool isDark(Rgba c) {
    return c.r + c.g + c.b < 200;
}

// Counts the pixels of `img` within the given fractions of its width and height.
template <typename Pred>
int countIn(const Image& img, double x0, double y0, double x1, double y1, Pred pred) {
    // Both ends are cut down to whole pixels and the upper one is left out, so neighbouring areas
    // share no pixel. At 70x100, 0 to 0.24 across and 0 to 0.16 down covers columns 0-15 and rows
    // 0-15.
    int n = 0;
    for (int y = static_cast<int>(y0 * img.height); y < static_cast<int>(y1 * img.height); ++y)
        for (int x = static_cast<int>(x0 * img.width); x < static_cast<int>(x1 * img.width); ++x)
            n += pred(rgba(img.at(x, y))) ? 1 : 0;
    return n;
}

template <typename Pred>
int countAll(const Image& img, Pred pred) {
    return countIn(img, 0, 0, 1, 1, pred);
}

// The bank is filled in the constructor, and gtest builds a new fixture for each test, so no test
// sees a bank another has used.
class CardArtTest : public ::testing::Test {
  protected:
    CardArtTest() { addCardPictures(bank_); }
    engine::PictureBank bank_;
};

TEST(CardArtNames, FollowTheirSchemes) {
    const std::pair<std::string, std::string> cases[] = {
        {pokerFaceName(7, 3), "poker_07_3"},           {pokerFaceName(13, 1), "poker_13_1"},
        {pokerFaceName(1, 4), "poker_01_4"},           {spanishFaceName(12, 4), "spanish_12_4"},
        {spanishFaceName(3, 2), "spanish_03_2"},       {pokerAceSlotName(2), "slot_poker_ace_2"},
        {spanishAceSlotName(3), "slot_spanish_ace_3"}, {pokerKingSlotName(), "slot_poker_king"},
        {spanishKingSlotName(), "slot_spanish_king"},
    };
    for (const auto& [got, want] : cases) EXPECT_EQ(got, want);
    // rfind from position 0 can match only at the start, so this asks for a name beginning with
    // "back" and leaves the rest free.
    EXPECT_EQ(backName().rfind("back", 0), 0u) << backName();
}

TEST_F(CardArtTest, EveryPictureIsRegisteredAndPaintsAtTheAskedSize) {
    const std::vector<std::string> names = allPictures();
    // The size check catches a picture registered but not listed; the has() check below catches
    // one listed but not registered.
    EXPECT_EQ(bank_.size(), names.size());
    // Beyond two card-shaped sizes, the narrow, flat and single-pixel ones make sure painting
    // still returns exactly the size asked for.
    const std::pair<int, int> sizes[] = {{60, 85}, {140, 200}, {31, 200}, {200, 31}, {1, 1}};
    for (const std::string& name : names) {
        ASSERT_TRUE(bank_.has(name)) << name;
        for (auto [w, h] : sizes) {
            const Image img = bank_.paint(name, w, h);
            ASSERT_EQ(img.width, w) << name;
            ASSERT_EQ(img.height, h) << name;
        }
        // 60x85 is 5100 pixels, so about a tenth must show something. Alpha of any strength
        // counts, since slots are mostly faint.
        EXPECT_GT(countAll(bank_.paint(name, 60, 85), [](Rgba c) { return c.a > 0; }), 500) << name;
    }
}

TEST_F(CardArtTest, FacesAndBackAreOpaqueInsideAndClearAtTheCorners) {
    std::vector<std::string> names = cardFaces();
    names.push_back(backName());
    // 7% of 70 is 4.9 pixels, so a 6-pixel square at each corner covers the curve with a pixel to
    // spare.
    constexpr int w = 70, h = 100, round = 6;  // the corner radius is 7% of the width
    for (const std::string& name : names) {
        const Image img = bank_.paint(name, w, h);
        for (auto [x, y] : {std::pair{0, 0}, {w - 1, 0}, {0, h - 1}, {w - 1, h - 1}})
            EXPECT_EQ(img.at(x, y) >> 24, 0u) << name << " corner " << x << "," << y;
        int holes = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const bool inCorner =
                    (x < round || x >= w - round) && (y < round || y >= h - round);
                // Outside the four corner squares every pixel must be fully opaque; even alpha 254
                // counts as a hole.
                if (!inCorner && img.at(x, y) >> 24 != 255) ++holes;
            }
        EXPECT_EQ(holes, 0) << name;
    }
}

TEST_F(CardArtTest, RedSuitsCarryRedInkAndBlackSuitsNone) {
    for (int pal = 1; pal <= 4; ++pal) {
        const bool red = pal == 2 || pal == 4;
        for (int numero = 1; numero <= 13; ++numero) {
            const std::string name = pokerFaceName(numero, pal);
            const Image img = bank_.paint(name, 70, 100);
            // Counted over the whole card, so a black suit's court figures may not use strong red
            // anywhere either, not just in the pips.
            const int reds = countAll(img, isRed);
            if (red) {
                EXPECT_GT(reds, 100) << name;
            } else {
                EXPECT_EQ(reds, 0) << name;
            }
            // The index in the top left band, and again at the bottom right, is in the suit's ink.
            for (auto [x0, y0] : {std::pair{0.0, 0.0}, {0.5, 0.84}}) {
                // Each band is 35x16 pixels at this size, 560 in all, and more than 60 must be
                // ink. The second one starts at 0.84 so that it ends exactly at the bottom edge.
                const int ink = countIn(img, x0, y0, x0 + 0.5, y0 + 0.16, red ? isRed : isDark);
                EXPECT_GT(ink, 60) << name << " index at " << x0 << "," << y0;
            }
        }
    }
}

TEST_F(CardArtTest, SpanishSuitsPrintTheirRankInTheirOwnColour) {
    // These compare channels with each other, not with fixed values, so shades pass but white and
    // grey do not. For example (200, 140, 40) is amber: 200 > 182 and 140 > 80.
    auto amber = [](Rgba c) { return c.r > 1.3 * c.g && c.g > 1.5 * c.b + 20; };
    auto blue = [](Rgba c) { return c.b > c.r + 60 && c.b > c.g + 20; };
    auto green = [](Rgba c) { return c.g > c.r + 40 && c.g > c.b + 30; };
    // Indexed by suit minus one, so the order must follow the suit numbers. The plus sign turns
    // each captureless lambda into a plain function pointer, which lets them share one vector with
    // isRed.
    const std::vector<bool (*)(Rgba)> colours = {+amber, isRed, +blue, +green};
    for (int pal = 1; pal <= 4; ++pal) {
        const Image img = bank_.paint(spanishFaceName(7, pal), 70, 100);
        for (int other = 1; other <= 4; ++other) {
            // The area is 16x16 pixels around the rank. The suit's own colour needs more than 40
            // of them, while up to 14 that pass for another suit's colour are tolerated.
            const int n = countIn(img, 0, 0, 0.24, 0.16, colours[other - 1]);
            if (other == pal) {
                EXPECT_GT(n, 40) << "suit " << pal;
            } else {
                EXPECT_LT(n, 15) << "suit " << pal << " shows the colour of suit " << other;
            }
        }
    }
}

TEST_F(CardArtTest, TheWholeRankFitsInTheStripAFanLeavesInSight) {
    // A fanned waste shows only the left quarter of each card: "1" and "12" must differ there.
    auto inked = [](Rgba c) { return c.r + c.g + c.b < 400; };  // not the grey border
    for (const std::string& name : cardFaces()) {
        for (auto [w, h] : {std::pair{60, 85}, {140, 200}}) {
            const Image img = bank_.paint(name, w, h);
            auto columnInked = [&](int x) {
                // Row 0 is left out to miss the top border; the scan ends with the index band, at
                // row 13 for a height of 85 and row 31 for 200.
                for (int y = 1; y < 0.16 * h; ++y)
                    if (inked(rgba(img.at(x, y)))) return true;
                return false;
            };
            // Runs of inked columns parted by two blank ones: the glyphs, then the suit.
            std::vector<std::pair<int, int>> runs;
            for (int x = 2; x < 0.6 * w; ++x) {  // clear of the border on both sides
                if (!columnInked(x)) continue;
                // Runs are half-open, so x minus the last end is the number of blank columns
                // between. With columns 4-6 inked the run is (4, 7); ink at 8 leaves one blank and
                // extends it to (4, 9), while ink at 11 leaves two and starts a new run.
                if (!runs.empty() && x - runs.back().second < 2) {
                    runs.back().second = x + 1;
                } else {
                    runs.emplace_back(x, x + 1);
                }
            }
            // Must stop the test here, because size() - 2 below would wrap around with fewer than
            // two runs.
            ASSERT_GE(runs.size(), 2u) << name << " has no rank and suit side by side";
            EXPECT_LT(runs.front().first, 0.1 * w) << name << " rank starts late";
            // The last run is taken as the suit, so the one before it ends the rank, whether "12"
            // came out as one run or two. At width 60 its exclusive end may be at most 14.
            EXPECT_LT(runs[runs.size() - 2].second, 0.24 * w) << name << " at " << w << "x" << h;
        }
    }
}

// What an eye takes in at a glance: the mean colour of each block of a grid laid over the
// court frame, at table size.
using Glance = std::vector<std::array<int, 3>>;

// Leaves out a fifth of the image on each side and averages 12x12 blocks of what remains, row by
// row. At 140x200 the frame starts at (28, 40) and each block is 7x10 pixels. The image must be
// large enough for blocks of at least one pixel each way, since the mean divides by their area.
Glance glance(const Image& img) {
    constexpr int kBlocks = 12;
    Glance blocks;
    const int x0 = img.width / 5, y0 = img.height / 5;
    const int bw = (img.width - 2 * x0) / kBlocks, bh = (img.height - 2 * y0) / kBlocks;
    for (int by = 0; by < kBlocks; ++by)
        for (int bx = 0; bx < kBlocks; ++bx) {
            std::array<int, 3> sum{};
            for (int y = y0 + by * bh; y < y0 + (by + 1) * bh; ++y)
                for (int x = x0 + bx * bw; x < x0 + (bx + 1) * bw; ++x) {
                    const Rgba c = rgba(img.at(x, y));
                    sum[0] += c.r;
                    sum[1] += c.g;
                    sum[2] += c.b;
                }
            for (int& v : sum) v /= bw * bh;
            blocks.push_back(sum);
        }
    return blocks;
}

// The share of blocks whose colour plainly differs between the two glances.
double glanceDifference(const Glance& a, const Glance& b) {
    // Compares blocks by index, so both glances must have the same, non-zero number of blocks.
    // Channel gaps are added up: 30 in each of the three makes 90, which does not yet count as
    // different.
    int differ = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        int d = 0;
        for (int k = 0; k < 3; ++k) d += std::abs(a[i][k] - b[i][k]);
        differ += d > 90 ? 1 : 0;
    }
    return static_cast<double>(differ) / static_cast<double>(a.size());
}

struct CourtSet {
    const char* deck;
    std::string (*name)(int, int);
    int first;  // the lowest court rank; three ranks follow
};

// Compares the three court ranks of each suit in pairs, 11-13 for poker and 10-12 for Spanish.
// Over 0.3 of 144 blocks means at least 44 must differ.
TEST_F(CardArtTest, CourtCardsOfASuitReadApartAtAGlance) {
    const CourtSet decks[] = {{"poker", pokerFaceName, 11}, {"spanish", spanishFaceName, 10}};
    for (const CourtSet& deck : decks) {
        for (int pal = 1; pal <= 4; ++pal) {
            Glance seen[3];
            for (int i = 0; i < 3; ++i)
                seen[i] = glance(bank_.paint(deck.name(deck.first + i, pal), 140, 200));
            for (int i = 0; i < 3; ++i)
                for (int j = i + 1; j < 3; ++j)
                    EXPECT_GT(glanceDifference(seen[i], seen[j]), 0.3)
                        << deck.deck << " suit " << pal << ": ranks " << deck.first + i << " and "
                        << deck.first + j << " look alike";
        }
    }
}

// A fanned waste leaves 0.7 of a card's 2.9 width of each covered card in sight at its right.
constexpr double kFanStrip = 0.7 / 2.9;

// Inked pixels in the corner column of the strip, below the rank: where the suit sign stands.
std::vector<bool> cornerSign(const Image& img) {
    // The mask holds ink or no ink and drops the colour, row by row over a fixed area, so masks
    // from pictures of equal size can be compared entry by entry.
    std::vector<bool> mask;
    for (int y = static_cast<int>(0.155 * img.height); y < static_cast<int>(0.33 * img.height); ++y)
        for (int x = static_cast<int>(0.83 * img.width); x < static_cast<int>(0.96 * img.width);
             ++x) {
            const Rgba c = rgba(img.at(x, y));
            mask.push_back(c.r + c.g + c.b < 560);
        }
    return mask;
}

TEST_F(CardArtTest, TheStripAFanLeavesInSightShowsTheSuit) {
    // The strip starts at about 0.759 of the width, left of the 0.83 where cornerSign begins. A
    // narrower fan strip would stop the build here.
    static_assert(1 - kFanStrip < 0.83, "the corner column lies inside the strip");
    const CourtSet decks[] = {{"poker", pokerFaceName, 1}, {"spanish", spanishFaceName, 1}};
    for (const CourtSet& deck : decks) {
        // The decks are told apart by their naming function, which sets the highest rank to 13 or
        // 12.
        const int last = deck.name == pokerFaceName ? 13 : 12;
        for (auto [w, h] : {std::pair{140, 200}, {70, 100}}) {
            for (int numero = 1; numero <= last; ++numero) {
                std::vector<bool> signs[4];
                long inked[4] = {};
                for (int pal = 1; pal <= 4; ++pal) {
                    const std::string name = deck.name(numero, pal);
                    signs[pal - 1] = cornerSign(bank_.paint(name, w, h));
                    inked[pal - 1] = std::count(signs[pal - 1].begin(), signs[pal - 1].end(), true);
                    // The demand grows with the card: more than 112 inked pixels at 140x200, more
                    // than 28 at 70x100.
                    EXPECT_GT(inked[pal - 1], w * h / 250) << name << " at " << w << "x" << h;
                }
                // Told apart by shape alone, so clubs from spades and hearts from diamonds.
                for (int a = 0; a < 4; ++a)
                    for (int b = a + 1; b < 4; ++b) {
                        int differ = 0;
                        for (std::size_t i = 0; i < signs[a].size(); ++i)
                            differ += signs[a][i] != signs[b][i] ? 1 : 0;
                        // Measured against the sparser of the two signs: with 120 and 150 inked
                        // pixels, more than 18 positions must differ.
                        EXPECT_GT(differ, 0.15 * static_cast<double>(std::min(inked[a], inked[b])))
                            << deck.deck << " " << numero << ": suits " << a + 1 << " and " << b + 1
                            << " at " << w << "x" << h;
                    }
            }
        }
    }
}

TEST_F(CardArtTest, EveryPictureLooksDifferent) {
    // insert reports false when an equal pixel vector is already in the set, so an exact copy
    // fails, but a single differing pixel is enough to pass.
    std::set<std::vector<std::uint32_t>> seen;
    for (const std::string& name : allPictures())
        EXPECT_TRUE(seen.insert(bank_.paint(name, 70, 100).pixels).second) << name;
}

TEST_F(CardArtTest, SlotsAreFaintOutlines) {
    for (const std::string& name : slots()) {
        const Image img = bank_.paint(name, 70, 100);
        // Not one pixel may be fully opaque, so a slot cannot pass for a card lying there.
        EXPECT_EQ(countAll(img, [](Rgba c) { return c.a == 255; }), 0) << name;
        // The mark in the middle stands out from the faint fill around it.
        const int marked = countIn(img, 0.3, 0.35, 0.7, 0.65, [](Rgba c) { return c.a > 80; });
        EXPECT_GT(marked, 40) << name;
    }
}

}  // namespace
}  // namespace art
