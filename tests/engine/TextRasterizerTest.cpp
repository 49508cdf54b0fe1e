/*
 * Draws text with a rasterizer and judges the resulting images by their alpha channel, mostly
 * through relations between two renderings rather than stored pictures. The helpers reduce an
 * image to an amount of ink, a horizontal extent or a topmost or bottommost row, and the tests
 * compare those numbers. The fixture supplies one rasterizer and one mutable style per test, so a
 * setting changed in a loop carries over to later renderings until it is set again. Exact pixel
 * equality is kept for cases where the same text and style must give the same image whatever else
 * was drawn.
 */
#include "engine/render/TextRasterizer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace engine {
namespace {

// Alpha sits in the top byte of a pixel, with the colour in the low 24 bits.
int alphaAt(const Image& img, int x, int y) {
    return static_cast<int>(img.at(x, y) >> 24);
}

// Total coverage in rows [y0, y1), in fully covered pixels.
double ink(const Image& img, int y0 = 0, int y1 = -1) {
    // A negative end row stands for the bottom of the image, so `ink(img)` measures all of it.
    if (y1 < 0) y1 = img.height;
    double sum = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = 0; x < img.width; ++x) sum += alphaAt(img, x, y) / 255.0;
    return sum;
}

// Both ends are inclusive: a span from 3 to 7 is 5 columns wide.
struct Span {
    int left, right;
};

// Leftmost and rightmost inked columns in rows [y0, y1).
std::optional<Span> inkSpan(const Image& img, int y0, int y1) {
    std::optional<Span> span;
    for (int y = y0; y < y1; ++y) {
        for (int x = 0; x < img.width; ++x) {
            // Pixels under about half coverage are skipped, so faint antialiased edges do not
            // widen the span.
            if (alphaAt(img, x, y) < 128) continue;
            if (!span) span = Span{x, x};
            span->left = std::min(span->left, x);
            span->right = std::max(span->right, x);
        }
    }
    return span;
}

// Splits UTF-8 before each byte that is not a continuation byte (binary 10xxxxxx). The bytes C3 A0
// 61 give "à" and "a". Since `n` starts at 1, the loop advances even on a stray continuation byte.
std::vector<std::string> codepoints(const std::string& utf8) {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < utf8.size();) {
        std::size_t n = 1;
        while (i + n < utf8.size() && (static_cast<unsigned char>(utf8[i + n]) & 0xC0) == 0x80) ++n;
        out.push_back(utf8.substr(i, n));
        i += n;
    }
    return out;
}

class TextRasterizerTest : public ::testing::Test {
  protected:
    TextRasterizer text;
    TextStyle style;  // 32 px black, centred
};

TEST_F(TextRasterizerTest, EveryScriptDrawsRealGlyphs) {
    const std::string privateUse = "\uE000";  // no font has it: it draws the .notdef box
    ASSERT_FALSE(text.canRender(privateUse, style));
    const Image tofu = text.render(privateUse, style);
    ASSERT_FALSE(tofu.empty());

    for (bool bold : {false, true}) {
        style.bold = bold;
        for (const std::string sample :
             {"Català", "Românesc", "Français", "Ελληνικά", "Русский", "ไทย", "เล่นอีกครั้ง"}) {
            SCOPED_TRACE(sample + (bold ? " bold" : ""));
            EXPECT_TRUE(text.canRender(sample, style));
            const Image img = text.render(sample, style);
            ASSERT_FALSE(img.empty());
            // The floor grows with the text: three code points must leave more than 120 fully
            // covered pixels' worth of ink.
            EXPECT_GT(ink(img), 40 * static_cast<int>(codepoints(sample).size()));
            for (const std::string& cp : codepoints(sample)) {
                const Image one = text.render(cp, style);
                // A missing glyph would reproduce the box image exactly, so both width and pixels
                // have to match before a code point counts as tofu. The box was drawn in regular
                // weight, while this loop also runs in bold.
                EXPECT_FALSE(one.width == tofu.width && one.pixels == tofu.pixels)
                    << "tofu for " << cp;
            }
        }
    }
}

TEST_F(TextRasterizerTest, CombiningMarksStackOnTheirBase) {
    // `bare` holds the same base letters with the marks taken out, so any extra ink comes from the
    // marks.
    struct Case {
        const char* marked;
        const char* bare;
    };
    for (const Case c :
         {Case{"เล่น", "เลน"}, Case{"ครั้ง", "ครง"}, Case{"ที่สุด", "ทสด"}, Case{"Cafe\u0301", "Cafe"}}) {
        SCOPED_TRACE(c.marked);
        const Image marked = text.render(c.marked, style);
        const Image bare = text.render(c.bare, style);
        // A mark laid out as a character of its own would widen the word.
        EXPECT_LE(marked.width, bare.width + 1);
        // Width alone would also pass if the marks were dropped; the added ink shows that they
        // were drawn.
        EXPECT_GT(ink(marked), ink(bare) + 8);
    }
}

// Topmost row with ink in columns [x0, x1), or -1; bottomInkRow likewise from below.
int topInkRow(const Image& img, int x0, int x1) {
    // Scans whole rows from the top, so the first hit is the highest inked row whichever column it
    // is in.
    for (int y = 0; y < img.height; ++y)
        for (int x = x0; x < x1; ++x)
            if (alphaAt(img, x, y) >= 128) return y;
    return -1;
}
int bottomInkRow(const Image& img, int x0, int x1) {
    for (int y = img.height - 1; y >= 0; --y)
        for (int x = x0; x < x1; ++x)
            if (alphaAt(img, x, y) >= 128) return y;
    return -1;
}

TEST_F(TextRasterizerTest, ThaiToneMarkRidesAboveSaraAm) {
    // Thai shaping reorders the tone mark so it stacks over the nikhahit instead of hitting it.
    const Image both = text.render("ค่ำ", style);
    const Image toneOnly = text.render("ค่", style);
    const Image amOnly = text.render("คำ", style);
    // Rows count downwards, so higher means smaller. If the tone mark alone starts at row 10 and
    // the vowel alone at row 12, the combined text must start at row 7 or above.
    EXPECT_LT(
        topInkRow(both, 0, both.width),
        std::min(topInkRow(toneOnly, 0, toneOnly.width), topInkRow(amOnly, 0, amOnly.width)) - 2);
}

TEST_F(TextRasterizerTest, StackedMarksAreNeitherCutOffNorLowered) {
    struct Case {
        const char* text;
        int pixelSize;
    };
    for (const Case c : {Case{"A\u030A\u0302\u0303", 32}, Case{"q\u0323\u0323\u0323", 32},
                         Case{"ค่ำ", 16}, Case{"ที่สุด ฮั่ง ปั้น ญู ฎุ", 12}}) {
        SCOPED_TRACE(c.text);
        style.pixelSize = c.pixelSize;
        // In the middle line nothing can be clipped: the blank lines take what pokes out.
        const std::string middle = c.text;
        // Both renderings should hold the same ink: if the single line were cut at the image edge,
        // it would have less than the one with blank lines around it.
        EXPECT_NEAR(ink(text.render(middle, style)), ink(text.render("\n" + middle + "\n", style)),
                    0.5);
    }
    // A run poking above its font keeps its baseline shared with a run of another font.
    style.align = TextAlign::Left;
    for (const char* latin : {"A", "A\u030A\u0302\u0303"}) {
        SCOPED_TRACE(latin);
        // The width of the bare letter bounds the Latin columns for both variants, and the Thai
        // letter is measured from the right edge, so neither range reaches into the other run.
        const int latinWidth = text.render("A", style).width;
        const int thaiWidth = text.render("ก", style).width;
        const Image img = text.render(std::string(latin) + " ก", style);
        const Image plain = text.render("A ก", style);
        // The distance between the two lowest inked rows is compared, not the rows themselves,
        // because tall marks may push the whole line down the image.
        const int offset =
            bottomInkRow(img, 0, latinWidth) - bottomInkRow(img, img.width - thaiWidth, img.width);
        const int plainOffset = bottomInkRow(plain, 0, latinWidth) -
                                bottomInkRow(plain, plain.width - thaiWidth, plain.width);
        EXPECT_EQ(offset, plainOffset);
    }
}

TEST_F(TextRasterizerTest, LinesAlignWithinTheWidestLine) {
    struct Case {
        TextAlign align;
        double centre;  // where the short line's ink centre should sit, as a fraction of width
    };
    for (const Case c :
         {Case{TextAlign::Left, 0.0}, Case{TextAlign::Center, 0.5}, Case{TextAlign::Right, 1.0}}) {
        SCOPED_TRACE(static_cast<int>(c.align));
        style.align = c.align;
        const Image img = text.render("WWWWWWWW\nii", style);
        // Two lines of equal height are assumed below, where the image is split at its middle row.
        ASSERT_EQ(img.height % 2, 0);
        const auto top = inkSpan(img, 0, img.height / 2);
        const auto bottom = inkSpan(img, img.height / 2, img.height);
        ASSERT_TRUE(top && bottom);
        EXPECT_LE(top->left, 3);
        EXPECT_GE(top->right, img.width - 4);
        const int shortWidth = bottom->right - bottom->left + 1;
        // With an image 200 wide and short ink 20 wide, the expected centres are 10, 100 and 190
        // for left, centre and right. The tolerance of 4 covers the blank margins beside the
        // glyphs.
        const double expected = c.centre * (img.width - shortWidth) + shortWidth / 2.0;
        EXPECT_NEAR((bottom->left + bottom->right) / 2.0, expected, 4.0);
    }
}

TEST_F(TextRasterizerTest, WrapKeepsEveryLineInsideTheWidth) {
    struct Case {
        const char* text;
        int wrapWidth;
    };
    // The long Latin word and the Thai text have no spaces, so fitting them requires breaks inside
    // an unspaced run.
    for (const Case c :
         {Case{"The quick brown fox jumps over the lazy dog and runs away", 200},
          Case{"Supercalifragilisticexpialidocious", 120}, Case{"เล่นอีกครั้งเล่นอีกครั้งเล่นอีกครั้ง", 150},
          Case{"Нова гра почнеться зараз", 130}}) {
        SCOPED_TRACE(c.text);
        style.align = TextAlign::Left;
        const Image oneLine = text.render(c.text, style);
        style.wrapWidth = c.wrapWidth;
        const Image wrapped = text.render(c.text, style);
        // The style outlives the iteration, and the next case needs an unwrapped rendering as its
        // reference.
        style.wrapWidth = 0;

        ASSERT_FALSE(wrapped.empty());
        EXPECT_LE(wrapped.width, c.wrapWidth);
        // The height must be a whole number of single lines, which lets the loop below cut the
        // image into rows per line.
        ASSERT_EQ(wrapped.height % oneLine.height, 0);
        const int lines = wrapped.height / oneLine.height;
        EXPECT_GE(lines, 2);
        for (int i = 0; i < lines; ++i) {
            EXPECT_GT(ink(wrapped, i * oneLine.height, (i + 1) * oneLine.height), 0)
                << "line " << i << " is blank";
        }
        // Same glyphs, only moved: nothing may be lost at the breaks.
        EXPECT_NEAR(ink(wrapped), ink(oneLine), ink(oneLine) * 0.02);
    }
}

TEST_F(TextRasterizerTest, MeasureMatchesRender) {
    struct Case {
        const char* text;
        int pixelSize;
        bool bold;
        int wrapWidth;
    };
    // Covers the empty string, a lone newline, a trailing newline, mixed scripts and wrapping,
    // where measuring and drawing could most easily disagree about lines.
    for (const Case c :
         {Case{"", 32, false, 0}, Case{"\n", 32, false, 0}, Case{"Hello", 32, false, 0},
          Case{"Hello", 64, true, 0}, Case{"Два\nрядки\n", 20, false, 0},
          Case{"Mix ไทย Ωmega", 27, false, 0}, Case{"one two three four five six", 18, true, 90}}) {
        SCOPED_TRACE(c.text);
        style.pixelSize = c.pixelSize;
        style.bold = c.bold;
        style.wrapWidth = c.wrapWidth;
        const Image img = text.render(c.text, style);
        const Vec2 size = text.measure(c.text, style);
        EXPECT_EQ(size.x, static_cast<float>(img.width));
        EXPECT_EQ(size.y, static_cast<float>(img.height));
    }
    EXPECT_TRUE(text.render("", style).empty());
    // The loop leaves the last case's size, weight and wrap width in the style, so they are reset
    // before line heights are compared.
    style.pixelSize = 32;
    style.bold = false;
    style.wrapWidth = 0;
    const float lineHeight = text.measure("Hello", style).y;
    EXPECT_EQ(text.measure("Hello\nHello\nHello", style).y, 3 * lineHeight);
    style.pixelSize = 64;
    EXPECT_NEAR(text.measure("Hello", style).y, 2 * lineHeight, 2);
}

TEST_F(TextRasterizerTest, PixelsCarryTheColourAndCoverageInAlpha) {
    style.color = Color::rgb(0x3366CC, 0.5f);
    const Image img = text.render("Colour", style);
    ASSERT_FALSE(img.empty());
    int maxAlpha = 0;
    for (std::uint32_t p : img.pixels) {
        // The colour must be unchanged even in partly covered or empty pixels, meaning it is not
        // premultiplied by alpha.
        ASSERT_EQ(p & 0xFFFFFF, 0x3366CCu);
        maxAlpha = std::max(maxAlpha, static_cast<int>(p >> 24));
    }
    // A fully covered pixel takes the colour's own opacity: 0.5 * 255 = 127.5, rounded to 128.
    EXPECT_EQ(maxAlpha, 128);
}

TEST_F(TextRasterizerTest, BoldDrawsHeavierStrokes) {
    const Image regular = text.render("Heavy", style);
    style.bold = true;
    const Image bold = text.render("Heavy", style);
    EXPECT_GT(ink(bold), ink(regular) * 1.2);
}

TEST_F(TextRasterizerTest, AnotherRasterizerGoingAwayLeavesFontsWorking) {
    const Image before = text.render("Still here", style);
    {
        TextRasterizer other;
        EXPECT_FALSE(other.render("Brief", style).empty());
    }
    style.pixelSize = 33;  // opens fonts anew after the other one released its share
    EXPECT_FALSE(text.render("Still here", style).empty());
    style.pixelSize = 32;
    // Returning to the first size must reproduce the earlier image exactly, so neither the other
    // rasterizer nor the change of size left a trace.
    EXPECT_EQ(text.render("Still here", style).pixels, before.pixels);
}

TEST_F(TextRasterizerTest, SizesSharingAFontDrawAsIfEachHadItsOwn) {
    // One font serves every size: texts drawn in turn at several sizes, Latin and the
    // fallbacks mixed, match the same texts drawn by a rasterizer that saw nothing else.
    struct Case {
        const char* text;
        int size;
        bool bold;
    };
    const std::vector<Case> cases{
        {"Klondike", 32, false}, {"\u0E2A\u0E27\u0E31\u0E2A\u0E14\u0E35", 18, false},
        {"Mov. 12", 14, true},   {"\u0416\u0438\u0437\u043D\u044C \u2605", 40, false},
        {"Klondike", 18, false}, {"\u0E2A\u0E27\u0E31\u0E2A\u0E14\u0E35 ok", 32, true},
        {"Score: 0", 40, true},
    };
    // Reference images, index for index with `cases`, each from a rasterizer that draws a single
    // text.
    std::vector<Image> alone;
    for (const Case& c : cases) {
        TextRasterizer own;
        TextStyle s = style;
        s.pixelSize = c.size;
        s.bold = c.bold;
        alone.push_back(own.render(c.text, s));
    }
    // The second round starts with fonts already used at other sizes: "Klondike" at 32 now follows
    // a text at 40, whereas in the first round it came first.
    for (int round = 0; round < 2; ++round)
        for (std::size_t i = 0; i < cases.size(); ++i) {
            TextStyle s = style;
            s.pixelSize = cases[i].size;
            s.bold = cases[i].bold;
            const Image shared = text.render(cases[i].text, s);
            ASSERT_FALSE(shared.empty()) << cases[i].text;
            EXPECT_EQ(shared.width, alone[i].width) << cases[i].text << " at " << cases[i].size;
            EXPECT_EQ(shared.height, alone[i].height) << cases[i].text << " at " << cases[i].size;
            EXPECT_EQ(shared.pixels, alone[i].pixels) << cases[i].text << " at " << cases[i].size;
        }
}

}  // namespace
}  // namespace engine
