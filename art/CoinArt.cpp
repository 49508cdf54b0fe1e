/*
 * Draws gold coins, a sack of coins and two rounded plates with cairo, and registers them under
 * the names the rest of the program asks for. addCoinPictures hands the bank a painter per name,
 * and each painter builds an image for the width and height it is given. The single coin and the
 * sack share coinAt, while both plates go through one function and differ only in their colours.
 */
#include "art/CoinArt.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "art/CairoCanvas.h"
#include "art/Drawing.h"
#include "engine/render/PictureBank.h"

namespace art {

using engine::Color;

namespace {
constexpr double kPi = std::numbers::pi;
constexpr unsigned kGold = 0xf2c230;
constexpr unsigned kGoldLight = 0xffe27a;
constexpr unsigned kGoldDark = 0xa8740c;

// A five-pointed star centred at (x, y) with outer radius r.
void starPath(cairo_t* cr, double x, double y, double r) {
    // Ten corners lie 36 degrees apart, starting straight up because y grows downward; even ones
    // are tips, odd ones notches. With r = 10, i = 0 gives (x, y - 10) and i = 5 gives the bottom
    // notch (x, y + 4.5).
    for (int i = 0; i < 10; ++i) {
        const double a = -kPi / 2 + i * kPi / 5;
        const double rr = i % 2 == 0 ? r : r * 0.45;
        if (i == 0)
            cairo_move_to(cr, x + rr * std::cos(a), y + rr * std::sin(a));
        else
            cairo_line_to(cr, x + rr * std::cos(a), y + rr * std::sin(a));
    }
    cairo_close_path(cr);
}

// A gold coin of radius r at (x, y): rim, shaded face and an embossed star.
void coinAt(cairo_t* cr, double x, double y, double r) {
    // The shading runs from the upper left corner of the coin's square to the lower right, so the
    // light seems to come from the upper left.
    cairo_pattern_t* face = cairo_pattern_create_linear(x - r, y - r, x + r, y + r);
    cairo_pattern_add_color_stop_rgb(face, 0, 1.0, 0.89, 0.48);
    cairo_pattern_add_color_stop_rgb(face, 1, 0.80, 0.56, 0.09);
    // The path must be empty here, since cairo_arc draws a line from any current point to its
    // start. The fills and strokes below clear it before the next shape.
    cairo_arc(cr, x, y, r, 0, 2 * kPi);
    cairo_set_source(cr, face);
    cairo_fill(cr);
    // The context holds its own reference to the pattern, so this one must be released or it
    // leaks.
    cairo_pattern_destroy(face);
    cairo_set_line_width(cr, std::max(1.0, r * 0.12));
    ink(cr, kGoldDark);
    // A stroke 0.12 r wide centred on 0.94 r covers 0.88 r to r, so the rim ends at the edge of
    // the disc. Below a radius of about 8 the one-pixel minimum takes over.
    cairo_arc(cr, x, y, r * 0.94, 0, 2 * kPi);
    cairo_stroke(cr);
    cairo_set_line_width(cr, std::max(1.0, r * 0.05));
    ink(cr, kGoldLight, 0.9);
    cairo_arc(cr, x, y, r * 0.74, 0, 2 * kPi);
    cairo_stroke(cr);
    // The dark star is shifted down and right and must be filled before the light one, which
    // leaves a thin shadow edge visible.
    starPath(cr, x + r * 0.03, y + r * 0.04, r * 0.5);
    ink(cr, kGoldDark, 0.7);
    cairo_fill(cr);
    starPath(cr, x, y, r * 0.5);
    ink(cr, kGoldLight);
    cairo_fill(cr);
}

engine::Image coin(int w, int h) {
    CairoCanvas c(w, h);
    const double r = std::min(w, h) / 2.0 - 0.5;
    coinAt(c.cr(), w / 2.0, h / 2.0, r);
    return c.finish();
}

// A tied sack with a coin on its front and two more at its foot.
engine::Image coinBag(int w, int h) {
    CairoCanvas c(w, h);
    cairo_t* cr = c.cr();
    const double s = std::min(w, h);
    // Centres a square of side s in the picture; the coordinates below are shares of that side.
    cairo_translate(cr, (w - s) / 2, (h - s) / 2);
    cairo_move_to(cr, s * 0.38, s * 0.30);
    cairo_curve_to(cr, s * 0.06, s * 0.46, s * 0.04, s * 0.92, s * 0.30, s * 0.93);
    cairo_line_to(cr, s * 0.70, s * 0.93);
    cairo_curve_to(cr, s * 0.96, s * 0.92, s * 0.94, s * 0.46, s * 0.62, s * 0.30);
    cairo_close_path(cr);
    fillAndStroke(cr, 0x9a6a3a, 0x5b3a1c, s * 0.035);
    // The gathered neck and its cord.
    cairo_move_to(cr, s * 0.38, s * 0.30);
    cairo_line_to(cr, s * 0.28, s * 0.10);
    cairo_line_to(cr, s * 0.50, s * 0.18);
    cairo_line_to(cr, s * 0.72, s * 0.10);
    cairo_line_to(cr, s * 0.62, s * 0.30);
    cairo_close_path(cr);
    fillAndStroke(cr, 0xb07c46, 0x5b3a1c, s * 0.03);
    // The cord is stroked after sack and neck because it hides the seam where they meet.
    cairo_set_line_width(cr, s * 0.045);
    ink(cr, 0xd94a3a);
    cairo_move_to(cr, s * 0.36, s * 0.29);
    cairo_line_to(cr, s * 0.64, s * 0.29);
    cairo_stroke(cr);
    coinAt(cr, s * 0.5, s * 0.62, s * 0.17);
    coinAt(cr, s * 0.16, s * 0.86, s * 0.1);
    coinAt(cr, s * 0.84, s * 0.87, s * 0.1);
    return c.finish();
}

engine::Image plate(int w, int h, Color fill, Color rim) {
    CairoCanvas c(w, h);
    // Insetting by a whole line width keeps the rim clear of the picture's edge. A 100 by 40 plate
    // has lw = 2, so the stroke covers 1 to 3 pixels from the edge.
    const double lw = std::max(1.5, std::min(w, h) * 0.05);
    c.roundedRect(lw, lw, w - 2 * lw, h - 2 * lw, std::min(w, h) * 0.32);
    c.color(fill);
    cairo_fill_preserve(c.cr());
    cairo_set_line_width(c.cr(), lw);
    c.color(rim);
    cairo_stroke(c.cr());
    return c.finish();
}
}  // namespace

void addCoinPictures(engine::PictureBank& bank) {
    bank.add("coin", coin);
    bank.add("coin_bag", coinBag);
    bank.add("coin_pill", [](int w, int h) {
        return plate(w, h, Color::rgb(0x000000, 0.35f), Color::rgb(kGold, 0.85f));
    });
    bank.add("toast_panel", [](int w, int h) {
        return plate(w, h, Color::rgb(0x1d1d1f, 0.96f), Color::rgb(0xfdfbf5, 0.55f));
    });
}

}  // namespace art
