/*
 * Paints the card back in layers, each covering part of the one before: the plain card face, a
 * repeated lattice inset from its edge, a thin light line, and an oval medallion with a star. The
 * lattice is drawn once as a small cell and tiled by cairo. Sizes come from the standard card
 * inside the box, while placement follows the box itself.
 */
#include "art/CardBack.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "art/CairoCanvas.h"
#include "art/CardFace.h"

namespace art {
namespace {

constexpr unsigned kBlue = 0x1d3a80, kLattice = 0x4164b4, kLight = 0xc9d6f0;

// One cell of the lattice: two diagonals crossing in the middle, a diamond on each crossing.
// The cell is a whole number of pixels so that repeating it needs no resampling.
cairo_pattern_t* latticePattern(const CardBox& box) {
    // A standard card 290 pixels wide gets a 29 pixel cell; tiny cards stop at 4.
    const int t = std::max(4, static_cast<int>(std::lround(0.1 * box.u)));
    cairo_surface_t* cell = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, t, t);
    cairo_t* cr = cairo_create(cell);
    ink(cr, kBlue);
    cairo_paint(cr);
    // The neighbouring cells' diagonals are drawn too, so that the thick line ends reaching over
    // the corners are complete when the cell repeats.
    for (int d : {-t, 0, t}) {
        cairo_move_to(cr, d, 0);
        cairo_line_to(cr, d + t, t);
        cairo_move_to(cr, d + t, 0);
        cairo_line_to(cr, d, t);
    }
    ink(cr, kLattice);
    cairo_set_line_width(cr, std::max(0.8, 0.016 * box.u));
    cairo_stroke(cr);
    const double r = 0.022 * box.u;
    // Each corner diamond is clipped to a quarter; four adjoining cells make it whole.
    for (auto [x, y] : {std::pair{0.5, 0.5}, {0.0, 0.0}, {1.0, 0.0}, {0.0, 1.0}, {1.0, 1.0}}) {
        cairo_move_to(cr, x * t, y * t - r);
        cairo_line_to(cr, x * t + r, y * t);
        cairo_line_to(cr, x * t, y * t + r);
        cairo_line_to(cr, x * t - r, y * t);
        cairo_close_path(cr);
    }
    ink(cr, 0x8fa8dc);
    cairo_fill(cr);
    cairo_destroy(cr);
    cairo_pattern_t* pattern = cairo_pattern_create_for_surface(cell);
    // The pattern holds its own reference to the cell, so this one can go.
    cairo_surface_destroy(cell);
    cairo_pattern_set_extend(pattern, CAIRO_EXTEND_REPEAT);
    cairo_pattern_set_filter(pattern, CAIRO_FILTER_NEAREST);
    // A crossing on the centre of the card keeps the pattern symmetric.
    cairo_matrix_t m;
    // The matrix maps card to pattern coordinates, hence the minus signs. For a 290 pixel width
    // and a 29 pixel cell, 145 - 14.5 = 130.5 rounds to 131, which puts the crossing at 145.5,
    // within half a pixel of the centre.
    cairo_matrix_init_translate(&m, -std::round(box.w / 2 - t / 2.0),
                                -std::round(box.h / 2 - t / 2.0));
    cairo_pattern_set_matrix(pattern, &m);
    return pattern;
}

void drawMedallion(cairo_t* cr, const CardBox& box) {
    const double cx = box.w / 2, cy = box.h / 2, rx = 0.22 * box.u, ry = 0.16 * box.hs;
    ellipsePath(cr, cx, cy, rx, ry);
    ink(cr, kBlue);
    cairo_fill_preserve(cr);
    ink(cr, kLight);
    cairo_set_line_width(cr, std::max(1.0, 0.018 * box.u));
    cairo_stroke(cr);
    ellipsePath(cr, cx, cy, rx * 0.82, ry * 0.82);
    cairo_set_line_width(cr, std::max(0.6, 0.008 * box.u));
    cairo_stroke(cr);
    // An eight-pointed star.
    constexpr int kPoints = 16;
    for (int i = 0; i < kPoints; ++i) {
        const double a = 2 * std::numbers::pi * i / kPoints - std::numbers::pi / 2;
        // Even points reach 0.7 of the oval's radii and odd ones 0.3, giving eight tips and eight
        // notches. Point 0 is at -90 degrees, the top, as y grows downwards.
        const double k = i % 2 ? 0.3 : 0.7;
        const double x = cx + k * rx * std::cos(a), y = cy + k * ry * std::sin(a);
        if (i == 0) {
            cairo_move_to(cr, x, y);
        } else {
            cairo_line_to(cr, x, y);
        }
    }
    cairo_close_path(cr);
    ink(cr, kLight);
    cairo_fill(cr);
    ellipsePath(cr, cx, cy, 0.06 * box.u, 0.06 * box.u);
    ink(cr, kBlue);
    cairo_fill(cr);
}

}  // namespace

engine::Image paintCardBack(int w, int h) {
    CairoCanvas canvas(w, h);
    cairo_t* cr = canvas.cr();
    const CardBox box(w, h);
    paintFaceBase(canvas, box);
    const double m = 0.055 * box.u, r = 0.045 * box.u;
    canvas.roundedRect(m, m, box.w - 2 * m, box.h - 2 * m, r);
    cairo_pattern_t* lattice = latticePattern(box);
    cairo_set_source(cr, lattice);
    // The context keeps its own reference to the source, so the one latticePattern returned is
    // released here.
    cairo_pattern_destroy(lattice);
    cairo_fill(cr);
    // The line runs 0.09 card widths from the edge, inside the lattice that starts at 0.055.
    const double f = m + 0.035 * box.u;
    canvas.roundedRect(f, f, box.w - 2 * f, box.h - 2 * f, r * 0.6);
    ink(cr, kLight);
    cairo_set_line_width(cr, std::max(0.8, 0.012 * box.u));
    cairo_stroke(cr);
    drawMedallion(cr, box);
    return canvas.finish();
}

}  // namespace art
