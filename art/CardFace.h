#pragma once

#include <cairo.h>

#include <span>
#include <string_view>

#include "art/CairoCanvas.h"
#include "art/Drawing.h"
#include "art/RankFont.h"

namespace art {

// Width over height of a card on the table (2.9 by 4.1 world units).
inline constexpr double kCardAspect = 2.9 / 4.1;

// The painted box and the card of the standard shape that fits in it: positions follow the
// box, sizes follow the card, so an odd box never stretches a symbol.
struct CardBox {
    double w, h;
    double u;   // width of the standard card
    double hs;  // height of the standard card
    CardBox(int width, int height);
};

// Warm white, rounded face with a thin grey border.
void paintFaceBase(const CairoCanvas& canvas, const CardBox& box);

// Draws `text` with its ink's top-left at (x, y), capitals `capHeight` tall, squeezed
// sideways to at most `maxWidth`. Returns the width of the ink drawn.
double drawRankText(cairo_t* cr, const RankFont& font, std::string_view text, double x, double y,
                    double capHeight, double maxWidth);

// Adds the glyphs of drawRankText to the path without squeezing's weight, drawing nothing;
// returns their width.
double rankTextPath(cairo_t* cr, const RankFont& font, std::string_view text, double x, double y,
                    double capHeight, double maxWidth);

// The width drawRankText would give.
double rankTextWidth(cairo_t* cr, const RankFont& font, std::string_view text, double capHeight,
                     double maxWidth);

// Width of the column at each card's right edge (and, upside down, its left edge) that holds the
// rank over a small suit sign, of the card's width: pips and court frames keep out of it.
inline constexpr double kCornerColumn = 0.12;

// Rank and suit side by side in the top band, and the rank over a small suit sign in the
// top-right corner; both again upside down at the bottom right and left.
// The suit symbol is `suitScale` cap heights tall. `large` fills the strip a covered card shows.
void drawCornerIndices(cairo_t* cr, const CardBox& box, const RankFont& font, std::string_view rank,
                       unsigned rgb, const Symbol& suit, double suitScale, bool large = false);

// One large rank over its suit in the middle of the card, in place of the pips.
void drawLargeCentre(cairo_t* cr, const CardBox& box, const RankFont& font, std::string_view rank,
                     unsigned rgb, const Symbol& suit);

// Paints `piece` with its top-left at whole pixel (x, y), and again turned half about the
// card's centre, as the double-ended parts of a card are.
void copyTurned(cairo_t* cr, const CardBox& box, cairo_surface_t* piece, int x, int y);

// The framed picture area of a court card, in pixels, clear of the corner columns.
struct CourtFrame {
    double x, y, w, h;
};
CourtFrame courtFrame(const CardBox& box);

// Where a pip goes: x and y from 0 to 1 across the pip area; `flip` turns it upside down.
struct Pip {
    double x, y;
    bool flip;
};

// The area that holds the pips, in pixels.
struct PipArea {
    double left, top, width, height;
};

// Draws `suit` at each pip place, `height` pixels tall.
void drawPips(cairo_t* cr, const Symbol& suit, std::span<const Pip> pips, const PipArea& area,
              double height);

}  // namespace art
