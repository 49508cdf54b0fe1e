// A text in its box: the size it is drawn at keeps it whole inside, wrapped texts break only
// between words, and a text that fits keeps its designed size.
#include "engine/render/TextFit.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/render/TextRasterizer.h"

namespace engine {
namespace {

struct FitCase {
    const char* name;
    const char* text;
    bool wrap;
    float boxWidthEms;  // the box in designed font sizes
    float boxHeightEms;
    bool shrinks;
    int lines;  // when drawn
};
void PrintTo(const FitCase& c, std::ostream* os) {
    *os << c.name;
}

constexpr int kSize = 40;

class TextFitTest : public ::testing::TestWithParam<FitCase> {
  protected:
    TextRasterizer text;
};

TEST_P(TextFitTest, DrawsTheTextWholeInItsBox) {
    const FitCase& c = GetParam();
    TextStyle style;
    style.pixelSize = kSize;
    style.wrapWidth = c.wrap ? 1 : 0;
    const Vec2 box{c.boxWidthEms * kSize, c.boxHeightEms * kSize};
    const FittedText fit = fitText(text, c.text, style, box);
    EXPECT_TRUE(fitsBox(fit.metrics, fit.style.pixelSize, box));
    EXPECT_FALSE(fit.metrics.brokenWord);
    EXPECT_LE(fit.metrics.size.x, box.x + 0.5f);
    EXPECT_EQ(fit.style.pixelSize < kSize, c.shrinks) << fit.style.pixelSize;
    EXPECT_EQ(fit.metrics.lines, c.lines);
    if (c.wrap) {
        EXPECT_EQ(fit.style.wrapWidth, static_cast<int>(box.x));
    }
    // As large as it may be: a pixel more would not fit.
    if (c.shrinks) {
        TextStyle bigger = fit.style;
        ++bigger.pixelSize;
        EXPECT_FALSE(fitsBox(text.metrics(c.text, bigger), bigger.pixelSize, box));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Boxes, TextFitTest,
    ::testing::Values(
        FitCase{"ShortLineKeepsItsSize", "Skip", false, 10, 1.2f, false, 1},
        FitCase{"LongLineShrinksToTheWidth", "Herzlichen Glückwunsch!", false, 6, 1.2f, true, 1},
        FitCase{"LineTallerThanTheBoxShrinks", "Skip", false, 10, 0.6f, true, 1},
        FitCase{"TwoWordsWrapWhenTheBoxIsTall", "Herzlichen Glückwunsch!", true, 7, 3, false, 2},
        // Two lines would overflow a one-line box: one smaller line instead.
        FitCase{"WrappedTextInAOneLineBoxShrinksToOneLine", "Herzlichen Glückwunsch!", true, 8,
                1.2f, true, 1},
        // A word wider than its box shrinks rather than break ("Herunterlad / en").
        FitCase{"LongWordShrinksInsteadOfBreaking", "Herunterladen", true, 4, 3, true, 1},
        FitCase{"ThaiWordShrinksWhole", "ดาวน์โหลด", true, 2, 3, true, 1},
        FitCase{"CyrillicButtonLabel", "Следующая игра", true, 5, 1.2f, true, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TextMetrics, ReportAWordSplitBetweenLines) {
    TextRasterizer text;
    TextStyle style;
    style.pixelSize = kSize;
    style.wrapWidth = 3 * kSize;
    EXPECT_TRUE(text.metrics("Herunterladen", style).brokenWord);
    EXPECT_FALSE(text.metrics("Her unter laden", style).brokenWord);
    style.wrapWidth = 0;
    EXPECT_FALSE(text.metrics("Herunterladen", style).brokenWord);
    EXPECT_EQ(text.metrics("Herunterladen", style).lines, 1);
}

}  // namespace
}  // namespace engine
