/*
 * Draws the four Spanish suit pictures as vector shapes and hands them out, with their aspects and
 * colours, by suit number. Each picture is centred on the origin and about one unit high, with y
 * growing downwards, so whoever draws it sets place and size through the cairo matrix. Parts are
 * painted back to front, and later ones hide the joints of earlier ones. The helpers work on the
 * context's current path: some consume it and some leave it for the next step, so their order
 * matters.
 */
#include "art/SpanishSuits.h"

#include <cmath>
#include <numbers>

namespace art {
namespace {

constexpr double kTau = 2 * std::numbers::pi;
// In units of the picture's height, so outlines grow and shrink with the card.
constexpr double kLw = 0.035;

// The new sub-path keeps cairo from joining the arc to the current point with a straight line,
// which matters when several circles are added to one path.
void circle(cairo_t* cr, double x, double y, double r) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, x, y, r, 0, kTau);
}

// Blends each colour channel on its own, from `a` at t = 0 to `b` at t = 1. From 0xc8901a to
// 0xffe08a at 0.55, red goes from 200 to 230, green from 144 to 188 and blue from 26 to 88, giving
// 0xe6bc58. With t outside 0 to 1 a channel could leave its byte and spill into its neighbours.
unsigned mix(unsigned a, unsigned b, double t) {
    unsigned out = 0;
    for (int shift : {16, 8, 0}) {
        const double ca = (a >> shift) & 0xff, cb = (b >> shift) & 0xff;
        out |= static_cast<unsigned>(std::lround(ca + (cb - ca) * t)) << shift;
    }
    return out;
}

// Rounded metal or wood lit from the left, in flat bands: the current path in `dark`, then two
// shrunken copies of it, lighter each time, drawn towards the lit side. Cairo's gradients
// cost several times as much to fill. Keeps the path for an outline.
void shadedFill(cairo_t* cr, unsigned light, unsigned dark) {
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    cairo_path_extents(cr, &x0, &y0, &x1, &y1);
    // Copied before the first fill, because cairo_fill clears the current path.
    cairo_path_t* path = cairo_copy_path(cr);
    ink(cr, dark);
    cairo_fill(cr);
    const double litX = x0 + 0.38 * (x1 - x0), midY = (y0 + y1) / 2;
    for (auto [shrink, tone] : {std::pair{0.72, 0.55}, {0.36, 1.0}}) {
        cairo_save(cr);
        // Moving to the lit point, scaling and moving back keeps that point fixed, so the bands
        // gather around it. The height shrinks far less than the width: at 0.72 across it is still
        // 0.958 tall.
        cairo_translate(cr, litX, midY);
        cairo_scale(cr, shrink, 1 - (1 - shrink) * 0.15);
        cairo_translate(cr, -litX, -midY);
        cairo_append_path(cr, path);
        // The appended points have already been transformed, so restoring the matrix here does not
        // undo the shrinking.
        cairo_restore(cr);
        ink(cr, mix(dark, light, tone));
        cairo_fill(cr);
    }
    cairo_append_path(cr, path);
    // The copy belongs to this function and has to be freed; the appended path stays in the
    // context without it.
    cairo_path_destroy(path);
}

// Uses up the current path, so a fill that comes before it must preserve the path.
void outline(cairo_t* cr, unsigned rgb, double lw = kLw) {
    ink(cr, rgb);
    cairo_set_line_width(cr, lw);
    cairo_stroke(cr);
}

void coin(cairo_t* cr) {
    constexpr unsigned edge = 0x7a5200;
    circle(cr, 0, 0, 0.48);
    ink(cr, 0xe2a823);
    cairo_fill_preserve(cr);
    outline(cr, edge, 0.045);
    // Shifted up and to the left as a highlight: on that side it reaches about 0.42 from the
    // middle, past the ring at 0.37 but inside the rim at 0.48.
    circle(cr, -0.04, -0.04, 0.36);
    ink(cr, 0xf5cf55);
    cairo_fill(cr);
    circle(cr, 0, 0, 0.37);
    outline(cr, 0xa87400, 0.03);
    // A sun in the middle, as struck on old coins.
    for (int i = 0; i < 16; ++i) {
        // Sixteen points alternate between radius 0.28 and 0.13, which makes a star of eight rays.
        const double a = kTau * i / 16, r = i % 2 ? 0.13 : 0.28;
        if (i == 0) cairo_move_to(cr, r * std::cos(a), r * std::sin(a));
        cairo_line_to(cr, r * std::cos(a), r * std::sin(a));
    }
    cairo_close_path(cr);
    ink(cr, 0xc98a10);
    cairo_fill_preserve(cr);
    outline(cr, 0x8a5e00, 0.025);
    circle(cr, 0, 0, 0.09);
    ink(cr, 0xffe27a);
    cairo_fill_preserve(cr);
    outline(cr, 0x8a5e00, 0.025);
}

void cup(cairo_t* cr) {
    constexpr unsigned gold = 0xe3b23c, dark = 0x5a1a10;
    // Foot and stem.
    cairo_move_to(cr, -0.06, 0.1);
    cairo_line_to(cr, -0.05, 0.33);
    cairo_curve_to(cr, -0.1, 0.39, -0.27, 0.41, -0.28, 0.48);
    cairo_line_to(cr, 0.28, 0.48);
    cairo_curve_to(cr, 0.27, 0.41, 0.1, 0.39, 0.05, 0.33);
    cairo_line_to(cr, 0.06, 0.1);
    cairo_close_path(cr);
    shadedFill(cr, 0xffe08a, 0xc8901a);
    outline(cr, dark);
    cairo_save(cr);
    // Dividing the centre by the same factor cancels the squash, so the knob stays at y = 0.21
    // while its height drops to 0.45 of its width. The matrix is restored before stroking to keep
    // the line evenly thick.
    cairo_scale(cr, 1, 0.45);
    circle(cr, 0, 0.21 / 0.45, 0.11);
    cairo_restore(cr);
    shadedFill(cr, 0xffe08a, 0xc8901a);
    outline(cr, dark);
    // The bowl.
    cairo_move_to(cr, -0.34, -0.4);
    cairo_curve_to(cr, -0.34, -0.06, -0.16, 0.08, -0.06, 0.1);
    cairo_line_to(cr, 0.06, 0.1);
    cairo_curve_to(cr, 0.16, 0.08, 0.34, -0.06, 0.34, -0.4);
    cairo_close_path(cr);
    shadedFill(cr, 0xe8384f, 0x9a0c22);
    outline(cr, dark);
    // A gold band round the bowl and the rim.
    cairo_move_to(cr, -0.325, -0.22);
    cairo_curve_to(cr, -0.1, -0.16, 0.1, -0.16, 0.325, -0.22);
    cairo_line_to(cr, 0.3, -0.14);
    cairo_curve_to(cr, 0.1, -0.09, -0.1, -0.09, -0.3, -0.14);
    cairo_close_path(cr);
    ink(cr, gold);
    cairo_fill_preserve(cr);
    outline(cr, dark, 0.025);
    cairo_save(cr);
    // The rim is a flat ellipse at y = -0.4, drawn last to cover the straight top edge of the
    // bowl.
    cairo_scale(cr, 1, 0.2);
    circle(cr, 0, -0.4 / 0.2, 0.34);
    cairo_restore(cr);
    shadedFill(cr, 0xffe08a, 0xc8901a);
    outline(cr, dark);
}

void sword(cairo_t* cr) {
    constexpr unsigned line = 0x17305f, gold = 0xe3b23c;
    cairo_move_to(cr, 0, -0.5);
    cairo_line_to(cr, 0.06, -0.38);
    cairo_line_to(cr, 0.055, 0.17);
    cairo_line_to(cr, -0.055, 0.17);
    cairo_line_to(cr, -0.06, -0.38);
    cairo_close_path(cr);
    shadedFill(cr, 0xeef3fa, 0x7d93b4);
    outline(cr, line, 0.025);
    cairo_move_to(cr, 0, -0.36);
    cairo_line_to(cr, 0, 0.14);
    outline(cr, 0x5a74a0, 0.02);
    // Cross guard with curled ends.
    cairo_move_to(cr, -0.2, 0.14);
    quadTo(cr, -0.12, 0.2, 0, 0.18);
    quadTo(cr, 0.12, 0.2, 0.2, 0.14);
    cairo_line_to(cr, 0.21, 0.2);
    quadTo(cr, 0.12, 0.26, 0, 0.24);
    quadTo(cr, -0.12, 0.26, -0.21, 0.2);
    cairo_close_path(cr);
    ink(cr, gold);
    cairo_fill_preserve(cr);
    outline(cr, line, 0.025);
    cairo_rectangle(cr, -0.04, 0.24, 0.08, 0.16);
    ink(cr, 0x2a5caa);
    cairo_fill_preserve(cr);
    outline(cr, line, 0.025);
    // The pommel overlaps the end of the grip, which stops at 0.4, and its lower edge at 0.495
    // fills out the unit height.
    circle(cr, 0, 0.44, 0.055);
    ink(cr, gold);
    cairo_fill_preserve(cr);
    outline(cr, line, 0.025);
}

void club(cairo_t* cr) {
    constexpr unsigned bark = 0x4a2c10, green = 0x3c8c40;
    // A leaf sprouting from a knot.
    cairo_move_to(cr, 0.08, -0.12);
    cairo_curve_to(cr, 0.15, -0.2, 0.22, -0.21, 0.27, -0.27);
    cairo_curve_to(cr, 0.26, -0.16, 0.19, -0.1, 0.08, -0.08);
    cairo_close_path(cr);
    ink(cr, green);
    cairo_fill_preserve(cr);
    outline(cr, 0x1f5a24, 0.02);
    // The cudgel: thick at the head, thin at the grip, with knots along its sides. Its
    // outline is stroked under the fill so only the outer edge of the whole shape shows.
    cairo_move_to(cr, -0.05, 0.49);
    cairo_curve_to(cr, -0.065, 0.2, -0.1, -0.1, -0.13, -0.36);
    cairo_curve_to(cr, -0.14, -0.48, 0.14, -0.48, 0.13, -0.36);
    cairo_curve_to(cr, 0.1, -0.1, 0.065, 0.2, 0.05, 0.49);
    cairo_close_path(cr);
    constexpr double knots[][3] = {
        {-0.115, -0.2, 0.045}, {0.1, -0.05, 0.04}, {-0.08, 0.12, 0.037}, {0.068, 0.27, 0.032}};
    for (const auto& k : knots) circle(cr, k[0], k[1], k[2]);
    // The knots overlap the cudgel and run the same way round, so this rule merges them into one
    // solid shape; even-odd filling would leave holes where they overlap.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    ink(cr, bark);
    cairo_set_line_width(cr, 0.06);
    cairo_stroke_preserve(cr);
    shadedFill(cr, 0xd8a060, 0x8a5526);
    // shadedFill puts the path back for an outline, but this one is already stroked; left in
    // place, it would be filled again with the first knot mark.
    cairo_new_path(cr);
    for (const auto& k : knots) {
        // The marks are half the size of their knots and pulled towards the middle: the first
        // moves from x = -0.115 to -0.0805.
        circle(cr, k[0] * 0.7, k[1], k[2] * 0.5);
        ink(cr, 0x6a3e18);
        cairo_fill(cr);
    }
}

}  // namespace

SpanishColors spanishColors(int pal) {
    switch (pal) {
        case 1:
            return {0xa86e00, 0xe3a21a, 0x2a5caa};
        case 2:
            return {0xc8102e, 0xc8102e, 0xe3b23c};
        case 3:
            return {0x1f4e9c, 0x2a5caa, 0xe3b23c};
        default:
            return {0x2e7d32, 0x3c8c40, 0xe3b23c};
    }
}

// The aspect is width over height, and code that places suits treats anything below 0.5 as tall:
// sword and club are, coin and cup are not. An unlisted `pal` gives the club, matching the default
// in spanishColors.
Symbol spanishSuitSymbol(int pal) {
    switch (pal) {
        case 1:
            return {0.96, coin};
        case 2:
            return {0.7, cup};
        case 3:
            return {0.42, sword};
        default:
            return {0.3, club};
    }
}

Symbol spanishSuitSymbol(int pal, const CardLook& look) {
    const Symbol plain = spanishSuitSymbol(pal);
    // Court figures take the overload without a look, so the suit they hold keeps its own colours
    // even when the pips are recoloured.
    return look.fourColour ? hued(plain, spanishColors(pal).ink) : plain;
}

}  // namespace art
