/*
 * Paints a whole Spanish card face and returns it as an image. After the base and the corner
 * indices, the number and the look lead to a large centre, a court figure or a table of pip
 * places. The suit picture's aspect, not its number, decides whether the pips follow the round or
 * the tall tables, and also how the corner suit is widened. Places are fractions of a centred
 * area, and heights are fractions of the card, so the tables hold for any card size.
 */
#include "art/SpanishFaces.h"

#include <array>
#include <span>
#include <string>

#include "art/CairoCanvas.h"
#include "art/CardFace.h"
#include "art/SpanishCourts.h"
#include "art/SpanishSuits.h"

namespace art {
namespace {

// A pip place: x and y across the pip area (0 to 1), and a turn in radians.
struct Place {
    double x, y, angle = 0;
};

// The span only points at its places, so they must outlive the layout; the tables here are
// namespace constants and do.
struct Layout {
    std::span<const Place> places;
    double height;  // of each pip, in card heights
};

constexpr double L = 0, M = 0.5, R = 1, T = 1.0 / 3, TT = 2.0 / 3;

// Coins and cups sit in columns like the poker pips.
constexpr Place r1[] = {{M, M}};
constexpr Place r2[] = {{M, 0}, {M, 1}};
constexpr Place r3[] = {{M, 0}, {M, M}, {M, 1}};
constexpr Place r4[] = {{L, 0}, {R, 0}, {L, 1}, {R, 1}};
constexpr Place r5[] = {{L, 0}, {R, 0}, {M, M}, {L, 1}, {R, 1}};
constexpr Place r6[] = {{L, 0}, {R, 0}, {L, M}, {R, M}, {L, 1}, {R, 1}};
constexpr Place r7[] = {{L, 0}, {R, 0}, {M, 0.25}, {L, M}, {R, M}, {L, 1}, {R, 1}};
constexpr Place r8[] = {{L, 0}, {R, 0}, {L, T}, {R, T}, {L, TT}, {R, TT}, {L, 1}, {R, 1}};
constexpr Place r9[] = {{L, 0}, {M, 0}, {R, 0}, {L, M}, {M, M}, {R, M}, {L, 1}, {M, 1}, {R, 1}};
constexpr std::array<Layout, 9> kRound = {{{r1, 0.36},
                                           {r2, 0.17},
                                           {r3, 0.17},
                                           {r4, 0.17},
                                           {r5, 0.16},
                                           {r6, 0.15},
                                           {r7, 0.14},
                                           {r8, 0.13},
                                           {r9, 0.13}}};

// Swords and clubs are tall, so they stand in rows instead.
constexpr double A = 0.125, B = 0.375, C = 0.625, D = 0.875;
constexpr Place t1[] = {{M, M}};
// Two and three cross in the middle, as on the old decks.
constexpr Place t2[] = {{M, M, -0.4}, {M, M, 0.4}};
// Places are drawn in table order, so the upright one comes last to lie over the crossed pair.
constexpr Place t3[] = {{M, M, -0.5}, {M, M, 0.5}, {M, M}};
constexpr Place t4[] = {{0.3, 0.2}, {0.7, 0.2}, {0.3, 0.8}, {0.7, 0.8}};
constexpr Place t5[] = {{0.2, 0.2}, {M, 0.2}, {0.8, 0.2}, {0.35, 0.8}, {0.65, 0.8}};
constexpr Place t6[] = {{0.2, 0.2}, {M, 0.2}, {0.8, 0.2}, {0.2, 0.8}, {M, 0.8}, {0.8, 0.8}};
// A to D are the middles of four equal columns, 0.25 apart, so a row of four keeps half a gap free
// at either end.
constexpr Place t7[] = {{A, 0.2}, {B, 0.2}, {C, 0.2}, {D, 0.2}, {0.2, 0.8}, {M, 0.8}, {0.8, 0.8}};
constexpr Place t8[] = {{A, 0.2}, {B, 0.2}, {C, 0.2}, {D, 0.2},
                        {A, 0.8}, {B, 0.8}, {C, 0.8}, {D, 0.8}};
constexpr Place t9[] = {{0.2, 0.1}, {M, 0.1},   {0.8, 0.1}, {0.2, M},  {M, M},
                        {0.8, M},   {0.2, 0.9}, {M, 0.9},   {0.8, 0.9}};
// The height is bound by the row distance: t9 has rows 0.4 of the area apart, or 0.2 card heights,
// just above its pips of 0.19.
constexpr std::array<Layout, 9> kTall = {{{t1, 0.5},
                                          {t2, 0.5},
                                          {t3, 0.5},
                                          {t4, 0.28},
                                          {t5, 0.28},
                                          {t6, 0.28},
                                          {t7, 0.27},
                                          {t8, 0.27},
                                          {t9, 0.19}}};

}  // namespace

engine::Image paintSpanishFace(int w, int h, const RankFont& font, int numero, int pal,
                               const CardLook& look) {
    CairoCanvas canvas(w, h);
    cairo_t* cr = canvas.cr();
    const CardBox box(w, h);
    paintFaceBase(canvas, box);
    const Symbol suit = spanishSuitSymbol(pal, look);
    const bool tall = suit.aspect < 0.5;
    const unsigned rgb = spanishColors(pal).ink;
    // Thin pictures stand taller and wider in the index so they read as well as a coin.
    const double widen = tall ? 1.5 : 1.0;
    // The aspect is multiplied along with the drawing so that the stated width matches what is
    // drawn: a sword goes from 0.42 to 0.63. The lambda holds `suit` by reference, so this symbol
    // must not outlive it.
    const Symbol indexSuit{suit.aspect * widen, [&suit, widen](cairo_t* c) {
                               cairo_scale(c, widen, 1);
                               suit.draw(c);
                           }};
    drawCornerIndices(cr, box, font, std::to_string(numero), rgb, indexSuit,
                      tall                ? 1.3
                      : suit.aspect < 0.8 ? 1.15
                                          : 1.0,
                      look.largeIndices);
    if (look.largeIndices && numero <= 9) {
        drawLargeCentre(cr, box, font, std::to_string(numero), rgb, suit);
        return canvas.finish();
    }
    if (numero >= 10) {
        drawSpanishCourt(cr, box, numero, pal);
        return canvas.finish();
    }
    // Large centres and courts have returned by now, so only 1 to 9 may arrive here, giving
    // entries 0 to 8.
    const Layout& layout = (tall ? kTall : kRound)[static_cast<std::size_t>(numero - 1)];
    // Tall pips stand up to four in a row, round ones at most three, hence the wider area for the
    // tall.
    const double spanX = (tall ? 0.6 : 0.4) * box.u, spanY = 0.5 * box.hs;
    const double left = (box.w - spanX) / 2, top = (box.h - spanY) / 2;
    const double height = layout.height * box.hs;
    if (numero <= 3) {
        // One big picture, or a few turned ones: nothing to copy.
        for (const Place& p : layout.places) {
            drawSymbol(cr, suit, left + p.x * spanX, top + p.y * spanY, height, p.angle);
        }
    } else {
        // The picture is prepared once at the final height and then put at each place. No angle is
        // passed to the stamp, so a turned place only works in the layouts of 1 to 3.
        const SymbolStamp stamp(suit, height);
        for (const Place& p : layout.places) stamp.put(cr, left + p.x * spanX, top + p.y * spanY);
    }
    return canvas.finish();
}

}  // namespace art
