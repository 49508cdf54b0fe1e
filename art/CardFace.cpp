#include "art/CardFace.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace art {
namespace {

constexpr double kIndexLeft = 0.045;  // of the card's width
// A fanned waste shows only a quarter of each covered card: the whole rank must fit there.
constexpr double kIndexRankWidth = 0.185;  // of the card's width
constexpr double kSignGap = 0.018;         // above the right-hand suit sign, of the card's height
constexpr double kFrameGap = 0.015;    // between a court frame and the corner column, of the width
constexpr double kFrameHeight = 0.65;  // of a court frame, of the card's height

// The corner index of one size. A covered card in a pile shows its top 16% (0.6 of the
// smallest card's 3.7 units in sight), and the large index fills that strip to its edge.
struct IndexSize {
    double top, cap;  // of the card's height
    // The suit sign under the right-hand rank: its height in cap heights of the rank, and the
    // width of the corner column it stands in. Pips and court frames keep clear of the column.
    double signCap, column;
    double band;    // the top of a card that holds both corner indices, of the card's height
    double weight;  // extra stroke around the glyphs, in cap heights
};
constexpr IndexSize kNormalIndex{0.022, 0.13, 0.8, kCornerColumn, 0.36, 0};
constexpr IndexSize kLargeIndex{0.009, 0.145, 0.9, 0.165, 0.42, 0.06};

const IndexSize& indexSize(bool large) {
    return large ? kLargeIndex : kNormalIndex;
}

// Glyphs are laid out by their ink, not their advance, so "10" sits tight like on a real card.
struct RankLayout {
    std::size_t count = 0;
    cairo_text_extents_t ext[4];
    double gap = 0, inkWidth = 0, squeeze = 1;

    RankLayout(cairo_t* cr, const RankFont& font, std::string_view text, double capHeight,
               double maxWidth)
        : count(std::min<std::size_t>(text.size(), 4)), gap(0.03 * capHeight) {
        font.select(cr, capHeight);
        inkWidth = -gap;
        for (std::size_t i = 0; i < count; ++i) {
            const char glyph[2] = {text[i], 0};
            cairo_text_extents(cr, glyph, &ext[i]);
            inkWidth += ext[i].width + gap;
        }
        if (inkWidth > maxWidth) squeeze = maxWidth / inkWidth;
    }
    double width() const { return inkWidth * squeeze; }
};

// The outline that makes a large index bolder than the font, in the current ink.
void thicken(cairo_t* cr, double width) {
    if (width <= 0) return;
    cairo_set_line_width(cr, width);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

double drawIndexRank(cairo_t* cr, const RankFont& font, std::string_view rank, double x, double y,
                     double cap, double maxWidth, double weight) {
    const double extra = weight * cap;
    cairo_new_path(cr);
    const double width = drawRankText(cr, font, rank, x + extra / 2, y, cap, maxWidth - extra);
    if (extra > 0) {
        // The glyphs again as a path, stroked: their ink grows by half the stroke all round.
        rankTextPath(cr, font, rank, x + extra / 2, y, cap, maxWidth - extra);
        thicken(cr, extra);
    }
    return width + extra;
}

void drawIndex(cairo_t* cr, const CardBox& box, const RankFont& font, std::string_view rank,
               unsigned rgb, const Symbol& suit, double suitScale, const IndexSize& size) {
    const double cap = size.cap * box.hs, top = size.top * box.hs, left = kIndexLeft * box.u;
    ink(cr, rgb);
    const double rankWidth =
        drawIndexRank(cr, font, rank, left, top, cap, kIndexRankWidth * box.u, size.weight);
    const double suitHeight = cap * suitScale;
    const double suitX = left + rankWidth + 0.05 * box.u + suitHeight * suit.aspect / 2;
    drawSymbol(cr, suit, suitX, top + cap / 2, suitHeight);
}

// The rank over a small suit sign in the top-right corner: a waste fanned to the left shows only
// each covered card's right edge, and the suit must read there too.
void drawRightIndex(cairo_t* cr, const CardBox& box, const RankFont& font, std::string_view rank,
                    unsigned rgb, const Symbol& suit, double suitScale, const IndexSize& size) {
    const double cap = size.cap * box.hs, top = size.top * box.hs, margin = kIndexLeft * box.u;
    const double extra = size.weight * cap;
    const double width =
        rankTextWidth(cr, font, rank, cap, kIndexRankWidth * box.u - extra) + extra;
    ink(cr, rgb);
    drawIndexRank(cr, font, rank, box.w - margin - width, top, cap, kIndexRankWidth * box.u,
                  size.weight);
    const double signTop = top + cap + kSignGap * box.hs;
    const double room = size.band * box.hs - signTop - 0.01 * box.hs;
    const double height =
        std::min({size.signCap * suitScale * cap, size.column * box.u / suit.aspect, room});
    const double right = box.w - margin;
    drawSymbol(cr, suit, right - height * suit.aspect / 2, signTop + height / 2, height);
}

}  // namespace

CardBox::CardBox(int width, int height)
    : w(width), h(height), u(std::min<double>(width, height * kCardAspect)), hs(u / kCardAspect) {}

void paintFaceBase(const CairoCanvas& canvas, const CardBox& box) {
    cairo_t* cr = canvas.cr();
    const double r = 0.07 * box.u;
    canvas.roundedRect(0, 0, box.w, box.h, r);
    ink(cr, 0xfdfaf2);
    cairo_fill(cr);
    const double lw = std::max(1.0, 0.012 * box.u);
    canvas.roundedRect(lw / 2, lw / 2, box.w - lw, box.h - lw, r - lw / 2);
    ink(cr, 0x9a9a9a);
    cairo_set_line_width(cr, lw);
    cairo_stroke(cr);
}

double rankTextWidth(cairo_t* cr, const RankFont& font, std::string_view text, double capHeight,
                     double maxWidth) {
    return RankLayout(cr, font, text, capHeight, maxWidth).width();
}

double rankTextPath(cairo_t* cr, const RankFont& font, std::string_view text, double x, double y,
                    double capHeight, double maxWidth) {
    const RankLayout layout(cr, font, text, capHeight, maxWidth);
    cairo_save(cr);
    cairo_translate(cr, x, y + capHeight);
    cairo_scale(cr, layout.squeeze, 1);
    double pen = 0;
    for (std::size_t i = 0; i < layout.count; ++i) {
        const char glyph[2] = {text[i], 0};
        cairo_move_to(cr, pen - layout.ext[i].x_bearing, 0);
        cairo_text_path(cr, glyph);
        pen += layout.ext[i].width + layout.gap;
    }
    cairo_restore(cr);
    return layout.width();
}

double drawRankText(cairo_t* cr, const RankFont& font, std::string_view text, double x, double y,
                    double capHeight, double maxWidth) {
    // Squeezing thins the upright strokes; an outline of the lost width puts the weight back.
    const double thin = 1 - RankLayout(cr, font, text, capHeight, maxWidth).squeeze;
    const double embolden = 0.15 * capHeight * thin;
    const double width =
        rankTextPath(cr, font, text, x + embolden / 2, y, capHeight, maxWidth - embolden);
    if (embolden <= 0) {
        cairo_fill(cr);
        return width;
    }
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, embolden);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
    return width + embolden;
}

void drawCornerIndices(cairo_t* cr, const CardBox& box, const RankFont& font, std::string_view rank,
                       unsigned rgb, const Symbol& suit, double suitScale, bool large) {
    // Both top corners are drawn once and copied turned to the bottom: a half turn about the
    // card's centre maps whole pixels onto whole pixels, and suit pictures are dear to draw.
    const IndexSize& size = indexSize(large);
    const int w = static_cast<int>(box.w), h = static_cast<int>(std::ceil(size.band * box.hs));
    const CairoCanvas band(w, std::min(h, static_cast<int>(box.h)));
    drawIndex(band.cr(), box, font, rank, rgb, suit, suitScale, size);
    drawRightIndex(band.cr(), box, font, rank, rgb, suit, suitScale, size);
    cairo_surface_flush(band.surface());
    copyTurned(cr, box, band.surface(), 0, 0);
}

void drawLargeCentre(cairo_t* cr, const CardBox& box, const RankFont& font, std::string_view rank,
                     unsigned rgb, const Symbol& suit) {
    // Clear of both corner columns and of the index bands above and below.
    const double cap = 0.27 * box.hs, maxWidth = 0.5 * box.u;
    const double top = box.h / 2 - 0.29 * box.hs;
    const double width = rankTextWidth(cr, font, rank, cap, maxWidth);
    ink(cr, rgb);
    drawIndexRank(cr, font, rank, (box.w - width) / 2, top, cap, maxWidth, 0);
    const double suitHeight = std::min(0.25 * box.hs, maxWidth / suit.aspect);
    drawSymbol(cr, suit, box.w / 2, top + cap + 0.04 * box.hs + suitHeight / 2, suitHeight);
}

void copyTurned(cairo_t* cr, const CardBox& box, cairo_surface_t* piece, int x, int y) {
    for (int turn = 0; turn < 2; ++turn) {
        cairo_save(cr);
        if (turn == 1) {
            cairo_translate(cr, box.w, box.h);
            cairo_rotate(cr, std::numbers::pi);
        }
        cairo_set_source_surface(cr, piece, x, y);
        cairo_paint(cr);
        cairo_restore(cr);
    }
}

CourtFrame courtFrame(const CardBox& box) {
    // The frame keeps clear of the normal corner column; large indices draw no frame over theirs.
    const double w = (1 - 2 * (kIndexLeft + kCornerColumn + kFrameGap)) * box.u;
    const double h = kFrameHeight * box.hs;
    return {(box.w - w) / 2, (box.h - h) / 2, w, h};
}

void drawPips(cairo_t* cr, const Symbol& suit, std::span<const Pip> pips, const PipArea& area,
              double height) {
    for (const Pip& p : pips) {
        drawSymbol(cr, suit, area.left + p.x * area.width, area.top + p.y * area.height, height,
                   p.flip ? std::numbers::pi : 0);
    }
}

}  // namespace art
