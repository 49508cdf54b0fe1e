#pragma once

#include <string_view>

#include "engine/Math.h"
#include "engine/render/TextRasterizer.h"

namespace engine {

// A text at the size it is drawn in its box, and how it lays out there.
struct FittedText {
    TextStyle style;
    TextMetrics metrics;
};

// The height the lines' letters take: every line's skip but the last one's leading.
float inkedHeight(const TextMetrics& m, int pixelSize);

// Whether a text laid out as `m` at `pixelSize` lies whole within `box` (pixels): no wider, its
// letters no taller, and no word split between two lines.
bool fitsBox(const TextMetrics& m, int pixelSize, Vec2 box);

// The style at the largest size, up to the designed one, at which the text fits `box`; a
// wrapped text wraps at the box's width. A caption too long in some language shrinks rather than
// spill out of its button or break inside a word.
FittedText fitText(TextRasterizer& text, std::string_view utf8, TextStyle designed, Vec2 box);

}  // namespace engine
