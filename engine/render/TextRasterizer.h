#pragma once

#include <memory>
#include <string_view>

#include "engine/Image.h"
#include "engine/Math.h"

namespace engine {

// Where each line sits within the width of the whole text.
enum class TextAlign { Left, Center, Right };

// How a text is drawn.
struct TextStyle {
    int pixelSize = 32;  // font size in screen pixels
    Color color = Color::black();
    TextAlign align = TextAlign::Center;
    bool bold = false;
    int wrapWidth = 0;  // wrap lines at this many pixels (0: only at '\n')
};

// How a text lays out: its size in pixels, its lines and whether a word had to be split.
struct TextMetrics {
    Vec2 size;
    int lines = 0;
    int lineSkip = 0;  // pixels from one line's top to the next
    bool brokenWord = false;
};

// Turns UTF-8 text into pixels, picking for each codepoint the first font that has it (Latin,
// Cyrillic and Greek, then Thai, then DejaVu Sans). Each font file opens once, for all sizes,
// and a fallback only when a text needs a glyph the fonts before it lack.
class TextRasterizer {
  public:
    // Takes a share of SDL_ttf (no display needed); throws std::runtime_error if it cannot start.
    TextRasterizer();
    ~TextRasterizer();
    TextRasterizer(const TextRasterizer&) = delete;
    TextRasterizer& operator=(const TextRasterizer&) = delete;
    // A moved-from rasterizer may only be destroyed or assigned to.
    TextRasterizer(TextRasterizer&&) noexcept;
    TextRasterizer& operator=(TextRasterizer&&) noexcept;

    // Lines split at '\n' and wrapped at style.wrapWidth, each aligned per style; the image is
    // exactly as large as the text (height = lines * line skip), empty for text without width.
    // Pixels are style.color with glyph coverage in alpha. Throws if no font can be opened.
    Image render(std::string_view utf8, const TextStyle& style);
    // The size in pixels that render() would produce.
    Vec2 measure(std::string_view utf8, const TextStyle& style);
    // measure() with the lines and whether wrapping split a word wider than the wrap width.
    TextMetrics metrics(std::string_view utf8, const TextStyle& style);
    // True when every codepoint of the text has a real glyph in the fallback fonts.
    bool canRender(std::string_view utf8, const TextStyle& style);

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
