/*
 * Paints the empty card places. Each painter makes a canvas and a card box of the same size, lays
 * the shared frame first, centres one mark over it and returns the finished picture. The look
 * reaches only the two ace slots, since the king marks have no suit to colour.
 */
#include "art/CardSlots.h"

#include <algorithm>
#include <numbers>

#include "art/CairoCanvas.h"
#include "art/CardFace.h"
#include "art/SpanishSuits.h"
#include "art/SuitShapes.h"

namespace art {
namespace {

// Slots lie on the felt, so they are white and see-through.
constexpr double kMarkAlpha = 0.45;

// Leaves a crown about one unit high around the origin as the current path, with y growing
// downwards. The balls overlap the outer points, and filling everything at once keeps a
// see-through ink even there.
void crownPath(cairo_t* cr) {
    cairo_move_to(cr, -0.5, 0.4);
    cairo_line_to(cr, -0.5, -0.25);
    cairo_line_to(cr, -0.25, 0.05);
    cairo_line_to(cr, 0, -0.4);
    cairo_line_to(cr, 0.25, 0.05);
    cairo_line_to(cr, 0.5, -0.25);
    cairo_line_to(cr, 0.5, 0.4);
    cairo_close_path(cr);
    for (double x : {-0.5, 0.0, 0.5}) {
        // Without a new sub-path, cairo would join each ball to the previous point with a straight
        // line.
        cairo_new_sub_path(cr);
        cairo_arc(cr, x, x == 0 ? -0.42 : -0.28, 0.09, 0, 2 * std::numbers::pi);
    }
}

}  // namespace

void drawSlotFrame(const CairoCanvas& canvas, const CardBox& box) {
    cairo_t* cr = canvas.cr();
    // A stroke straddles its path, so the path sits half a line inside the edge and the radius
    // shrinks to match. With u = 200 the line is 5 wide, the inset 2.5 and the radius 14 - 2.5 =
    // 11.5.
    const double lw = std::max(1.5, 0.025 * box.u);
    canvas.roundedRect(lw / 2, lw / 2, box.w - lw, box.h - lw, 0.07 * box.u - lw / 2);
    ink(cr, 0xffffff, 0.1);
    cairo_fill_preserve(cr);
    ink(cr, 0xffffff, 0.5);
    cairo_set_line_width(cr, lw);
    cairo_stroke(cr);
}

engine::Image paintPokerAceSlot(int w, int h, int pal, const CardLook& look) {
    CairoCanvas canvas(w, h);
    const CardBox box(w, h);
    drawSlotFrame(canvas, box);
    const double height = 0.34 * box.hs;
    drawSymbol(canvas.cr(), pokerSuitSymbol(pal, 0xffffff, kMarkAlpha), box.w / 2, box.h / 2,
               height);
    if (look.fourColour) {
        // Inside the pale mark, so a black or blue suit still reads on the dark felt.
        drawSymbol(canvas.cr(), pokerSuitSymbol(pal, pokerInk(pal, look), 0.85), box.w / 2,
                   box.h / 2, 0.8 * height);
    }
    return canvas.finish();
}

engine::Image paintSpanishAceSlot(int w, int h, int pal, const CardLook& look) {
    CairoCanvas canvas(w, h);
    const CardBox box(w, h);
    drawSlotFrame(canvas, box);
    const Symbol s = spanishSuitSymbol(pal, look);
    cairo_t* cr = canvas.cr();
    // The Spanish pictures keep their colours, faded: a coin's outline alone is a plain disc.
    cairo_push_group(cr);
    // A narrow symbol would look slight at the usual height: with aspect 0.3 it gets 0.5 of the
    // card's height, so its width is 0.15 of that height instead of 0.102.
    drawSymbol(cr, s, box.w / 2, box.h / 2, (s.aspect < 0.5 ? 0.5 : 0.34) * box.hs);
    // Fading the finished group keeps overlapping parts of the picture from showing through each
    // other.
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, 0.5);
    return canvas.finish();
}

engine::Image paintPokerKingSlot(int w, int h, const RankFont& font) {
    CairoCanvas canvas(w, h);
    cairo_t* cr = canvas.cr();
    const CardBox box(w, h);
    drawSlotFrame(canvas, box);
    const double cap = 0.28 * box.hs;
    // Measured with the same height and width limit as the drawing below, so the K is centred by
    // its ink.
    const double width = rankTextWidth(cr, font, "K", cap, box.w);
    ink(cr, 0xffffff, kMarkAlpha);
    drawRankText(cr, font, "K", (box.w - width) / 2, (box.h - cap) / 2, cap, box.w);
    return canvas.finish();
}

engine::Image paintSpanishKingSlot(int w, int h) {
    CairoCanvas canvas(w, h);
    const CardBox box(w, h);
    drawSlotFrame(canvas, box);
    const Symbol crown{1.0, [](cairo_t* cr) {
                           crownPath(cr);
                           ink(cr, 0xffffff, kMarkAlpha);
                           cairo_fill(cr);
                       }};
    drawSymbol(canvas.cr(), crown, box.w / 2, box.h / 2, 0.42 * box.u);
    return canvas.finish();
}

}  // namespace art
