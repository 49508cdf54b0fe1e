// The shared generator draws its ranges itself, so a seed means the same numbers on every
// standard library.
#include <gtest/gtest.h>

#include <random>

#include "engine/Random.h"

namespace {

struct Span {
    int lo, hi;
};

// Against this build's own distribution: the ranges the deals draw, and the awkward ones.
TEST(Random, DrawsWhatThisBuildsDistributionDraws) {
    const Span spans[] = {{0, 2},       {0, 5}, {0, 52},    {0, 104}, {1, 32001},     {-7, 9},
                          {0, 1 << 30}, {0, 3}, {100, 101}, {0, 48},  {1, 2147483647}};
    for (const std::uint32_t seed : {0u, 1u, 5u, 61u, 4294967295u}) {
        for (const Span s : spans) {
            engine::Random ours(seed);
            std::mt19937 theirs(seed);
            for (int i = 0; i < 200; ++i)
                ASSERT_EQ(ours.range(s.lo, s.hi),
                          std::uniform_int_distribution<int>(s.lo, s.hi - 1)(theirs))
                    << "seed " << seed << " [" << s.lo << ", " << s.hi << ") draw " << i;
        }
    }
}

TEST(Random, AnEmptyRangeGivesItsLowEndAndDrawsNothing) {
    engine::Random a(3), b(3);
    EXPECT_EQ(a.range(4, 4), 4);
    EXPECT_EQ(a.range(9, 2), 9);
    EXPECT_EQ(a.range(0, 1000), b.range(0, 1000));
}

// Pinned: the first draws of seed 1 from [0, 52), whatever the standard library.
TEST(Random, SeedOneDrawsThePinnedNumbers) {
    engine::Random r(1);
    std::vector<int> drawn;
    for (int i = 0; i < 8; ++i) drawn.push_back(r.range(0, 52));
    EXPECT_EQ(drawn, (std::vector<int>{21, 51, 37, 48, 0, 6, 15, 51}));
}

}  // namespace
