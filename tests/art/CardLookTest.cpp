// The card pictures in each look keep what a table needs of them: opaque faces with clear
// corners, the rank in the strip a covered card shows, see-through slots; the large index
// is taller than the normal one yet inside the strip a covered card shows; a look added again
// is kept apart from the one before.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "art/CardArt.h"
#include "engine/render/PictureBank.h"

namespace art {
namespace {

using engine::Image;

const CardLook kLooks[] = {{false, false}, {true, false}, {false, true}, {true, true}};

std::vector<std::string> faces() {
    std::vector<std::string> names;
    for (int pal = 1; pal <= 4; ++pal) {
        for (int numero = 1; numero <= 13; ++numero) names.push_back(pokerFaceName(numero, pal));
        for (int numero = 1; numero <= 12; ++numero) names.push_back(spanishFaceName(numero, pal));
    }
    return names;
}

bool inked(std::uint32_t p) {
    return (p >> 24) == 255 && ((p >> 16 & 0xff) + (p >> 8 & 0xff) + (p & 0xff)) < 400;
}

// Where the top-left rank's ink begins and ends, clear of the border, in fractions of the
// height: its first inked row and the first blank one under it, in the rank's first columns
// (left of any court frame; pips lie lower, past a gap).
struct Span {
    double top = 1, bottom = 1;
};
Span indexSpan(const Image& img) {
    Span span;
    bool seen = false;
    for (int y = 1; y < img.height / 2; ++y) {
        bool any = false;
        for (int x = 3; x < img.width * 17 / 100 && !any; ++x) any = inked(img.at(x, y));
        if (any && !seen) span.top = static_cast<double>(y) / img.height;
        if (any) seen = true;
        if (seen && !any) {
            span.bottom = static_cast<double>(y) / img.height;
            break;
        }
    }
    return span;
}

TEST(CardLook, EachLookHasItsOwnTagAndTheClassicOneNone) {
    EXPECT_EQ(CardLook{}.tag(), "");
    std::vector<std::string> tags;
    for (const CardLook& look : kLooks) tags.push_back(look.tag());
    for (std::size_t i = 0; i < tags.size(); ++i)
        for (std::size_t j = i + 1; j < tags.size(); ++j) EXPECT_NE(tags[i], tags[j]);
}

TEST(CardLook, FacesStayOpaqueWithClearCornersAndTheRankInTheStripOfACoveredCard) {
    constexpr int w = 70, h = 100, round = 6;
    for (const CardLook& look : kLooks) {
        engine::PictureBank bank;
        addCardPictures(bank, look);
        for (const std::string& name : faces()) {
            const Image img = bank.paint(name, w, h);
            ASSERT_EQ(img.width, w) << name;
            int holes = 0;
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x) {
                    const bool corner =
                        (x < round || x >= w - round) && (y < round || y >= h - round);
                    if (!corner && img.at(x, y) >> 24 != 255) ++holes;
                }
            EXPECT_EQ(holes, 0) << name << " " << look.tag();
            EXPECT_EQ(img.at(0, 0) >> 24, 0u) << name << " " << look.tag();
            // A covered card in a pile shows its top 16%: the rank stands in it (but for the
            // tails of J and Q, which dip below the line).
            const bool tail = name.starts_with("poker_11") || name.starts_with("poker_12");
            if (!tail) {
                EXPECT_LE(indexSpan(img).bottom, 0.16) << name << " " << look.tag();
            }
        }
    }
}

TEST(CardLook, TheLargeIndexStandsTallerThanTheNormalOne) {
    engine::PictureBank normal, large;
    addCardPictures(normal, {});
    addCardPictures(large, {false, true});
    for (const std::string& name : {pokerFaceName(7, 2), pokerFaceName(10, 3), pokerFaceName(12, 1),
                                    spanishFaceName(4, 4), spanishFaceName(11, 1)}) {
        const Span n = indexSpan(normal.paint(name, 140, 200));
        const Span l = indexSpan(large.paint(name, 140, 200));
        EXPECT_LT(l.top, n.top) << name;
        EXPECT_GE(l.bottom - l.top, n.bottom - n.top + 0.01) << name;
    }
}

TEST(CardLook, SlotsStaySeeThroughInEveryLook) {
    for (const CardLook& look : kLooks) {
        engine::PictureBank bank;
        addCardPictures(bank, look);
        for (int pal = 1; pal <= 4; ++pal)
            for (const std::string& name : {pokerAceSlotName(pal), spanishAceSlotName(pal)}) {
                const Image img = bank.paint(name, 70, 100);
                int opaque = 0, marked = 0;
                for (int y = 0; y < 100; ++y)
                    for (int x = 0; x < 70; ++x) {
                        const std::uint32_t a = img.at(x, y) >> 24;
                        opaque += a == 255;
                        marked += a > 80 && x > 21 && x < 49 && y > 35 && y < 65;
                    }
                EXPECT_EQ(opaque, 0) << name << " " << look.tag();
                EXPECT_GT(marked, 40) << name << " " << look.tag();
            }
    }
}

TEST(CardLook, ALookAddedAgainIsKeptApartUnderTheSameNames) {
    engine::PictureBank bank;
    addCardPictures(bank);
    const std::string name = pokerFaceName(7, 1);
    EXPECT_EQ(bank.keyOf(name), name);
    const Image classic = bank.paint(name, 70, 100);
    const std::size_t count = bank.size();
    addCardPictures(bank, {true, false});
    EXPECT_EQ(bank.size(), count) << "the same names";
    EXPECT_EQ(bank.lookOf(name), CardLook({true, false}).tag());
    EXPECT_NE(bank.keyOf(name), name);
    EXPECT_NE(bank.paint(name, 70, 100).pixels, classic.pixels) << "clubs in green";
    // The back is the same in every look.
    EXPECT_EQ(bank.keyOf(backName()), backName());
    addCardPictures(bank);
    EXPECT_EQ(bank.keyOf(name), name);
    EXPECT_EQ(bank.paint(name, 70, 100).pixels, classic.pixels);
}

}  // namespace
}  // namespace art
