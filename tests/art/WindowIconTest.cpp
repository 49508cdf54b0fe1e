// The window's icon, drawn by code like the cards.
#include "art/WindowIcon.h"

#include <gtest/gtest.h>

namespace art {
namespace {

TEST(WindowIcon, IsASquareOfFeltWithRoundCornersAndCardsOnIt) {
    for (int size : {32, 128}) {
        const engine::Image icon = paintWindowIcon(size);
        ASSERT_EQ(icon.width, size);
        ASSERT_EQ(icon.height, size);
        EXPECT_EQ(icon.at(0, 0) >> 24, 0u) << "a rounded corner lets the desktop through";
        // Points are given on a 128-pixel grid and multiplied before dividing: at size 32, 32 * 6
        // / 128 is row 1, while 6 / 128 alone would be 0.
        const std::uint32_t rim = icon.at(size / 2, size * 6 / 128);
        EXPECT_EQ(rim >> 24, 0xffu);
        EXPECT_GT((rim >> 8) & 0xff, (rim >> 16) & 0xff) << "green felt";
        // At size 32 this is pixel (16, 20). High blue tells white from the felt.
        const std::uint32_t card = icon.at(size * 64 / 128, size * 82 / 128);
        EXPECT_GT(card & 0xff, 0xe0u) << "the middle card's white";
    }
}

}  // namespace
}  // namespace art
