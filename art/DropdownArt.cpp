/*
 * Paints the button, panel and entry icons of a drop-down menu and registers them by name in the
 * picture bank. Most icons go through the icon template, which prepares a canvas with round line
 * ends, calls a lambda with the centre and the shorter side, and finishes the image. The panel and
 * the tiles open their own canvas because they need its roundedRect. Icon measurements are shares
 * of the side, so the drawings scale with the requested size.
 */
#include "art/DropdownArt.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "art/CairoCanvas.h"
#include "art/Drawing.h"
#include "engine/render/PictureBank.h"

namespace art {

namespace {
constexpr double kPi = std::numbers::pi;
constexpr unsigned kCream = 0xfdfbf5;
constexpr unsigned kGreen = 0x0f3a20;
constexpr unsigned kRim = 0x9fd3b0;
constexpr unsigned kGold = 0xffd54a;

// An icon drawn in a square of side s centred on the picture; `draw` gets the centre and side.
template <class Draw>
engine::Image icon(int w, int h, Draw draw) {
    CairoCanvas c(w, h);
    cairo_t* cr = c.cr();
    // Set before draw runs, so strokes in each icon get round ends and corners. A round cap adds
    // half the line width beyond each end, which the icons' lengths must leave room for.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    draw(cr, w / 2.0, h / 2.0, static_cast<double>(std::min(w, h)));
    return c.finish();
}

engine::Image menuButton(int w, int h) {
    return icon(w, h, [](cairo_t* cr, double cx, double cy, double s) {
        // With s = 100 the disc has radius 47 and the rim, 5 wide, reaches 49.5, just inside the
        // picture.
        cairo_arc(cr, cx, cy, s * 0.47, 0, 2 * kPi);
        ink(cr, kGreen, 0.85);
        cairo_fill_preserve(cr);
        cairo_set_line_width(cr, s * 0.05);
        ink(cr, kRim);
        cairo_stroke(cr);
        cairo_set_line_width(cr, s * 0.09);
        // The bars sit at -0.16 s, 0 and 0.16 s from the centre. They gather in one path and are
        // stroked together after the loop.
        for (int i = -1; i <= 1; ++i) {
            cairo_move_to(cr, cx - s * 0.21, cy + i * s * 0.16);
            cairo_line_to(cr, cx + s * 0.21, cy + i * s * 0.16);
        }
        ink(cr, kCream);
        cairo_stroke(cr);
    });
}

// The panel: an opaque rounded plate with a rim and a soft shadow below it.
engine::Image panel(int w, int h) {
    CairoCanvas c(w, h);
    cairo_t* cr = c.cr();
    // The shadow's offset is also taken off the plate's height, so both fit. At 300 by 500 it is
    // 6: the plate spans 1 to 493 and the shadow 7 to 499, leaving a strip of 6 below the plate.
    const double r = std::min(w, h) * 0.06, shadow = std::max(3.0, h * 0.012);
    c.roundedRect(1, 1 + shadow, w - 2, h - 2 - shadow, r);
    ink(cr, 0x000000, 0.35);
    cairo_fill(cr);
    // Drawn over the shadow in an opaque colour, so only the part of the shadow below the plate
    // shows.
    c.roundedRect(1, 1, w - 2, h - 2 - shadow, r);
    ink(cr, kGreen);
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, std::max(1.5, std::min(w, h) * 0.008));
    ink(cr, kRim);
    cairo_stroke(cr);
    return c.finish();
}

// Three linked dots.
engine::Image share(int w, int h) {
    return icon(w, h, [](cairo_t* cr, double cx, double cy, double s) {
        const double r = s * 0.12;
        const double ax = cx + s * 0.26, ay = cy - s * 0.28, bx = cx - s * 0.26, by = cy,
                     ex = cx + s * 0.26, ey = cy + s * 0.28;
        cairo_set_line_width(cr, s * 0.07);
        cairo_move_to(cr, ax, ay);
        cairo_line_to(cr, bx, by);
        cairo_line_to(cr, ex, ey);
        ink(cr, kCream);
        cairo_stroke(cr);
        // The dots come after the line so that they cover its ends and its bend. Naming std::pair
        // once fixes the type of the whole list.
        for (auto [x, y] : {std::pair{ax, ay}, {bx, by}, {ex, ey}}) dot(cr, x, y, r, kCream);
    });
}

// A five-pointed star.
engine::Image rate(int w, int h) {
    return icon(w, h, [](cairo_t* cr, double cx, double cy, double s) {
        const double outer = s * 0.45, inner = outer * 0.42;
        for (int i = 0; i < 10; ++i) {
            const double a = -kPi / 2 + i * kPi / 5, r = i % 2 == 0 ? outer : inner;
            // The upper tip reaches 0.45 s from the star's centre but the lower tips only about
            // 0.36 s down, so a shift of 0.03 s makes it look centred.
            const double x = cx + r * std::cos(a), y = cy + s * 0.03 + r * std::sin(a);
            if (i == 0)
                cairo_move_to(cr, x, y);
            else
                cairo_line_to(cr, x, y);
        }
        cairo_close_path(cr);
        ink(cr, kGold);
        cairo_fill(cr);
    });
}

// An envelope.
engine::Image mail(int w, int h) {
    return icon(w, h, [](cairo_t* cr, double cx, double cy, double s) {
        const double hw = s * 0.42, hh = s * 0.29;
        cairo_set_line_width(cr, s * 0.07);
        cairo_rectangle(cr, cx - hw, cy - hh, 2 * hw, 2 * hh);
        // The flap starts a new subpath at the top left corner, dips just below the centre and
        // rises to the top right. It shares one stroke with the envelope's border.
        cairo_move_to(cr, cx - hw, cy - hh);
        cairo_line_to(cr, cx, cy + s * 0.04);
        cairo_line_to(cr, cx + hw, cy - hh);
        ink(cr, kCream);
        cairo_stroke(cr);
    });
}

// Four rounded tiles.
engine::Image apps(int w, int h) {
    CairoCanvas c(w, h);
    cairo_t* cr = c.cr();
    const double s = std::min(w, h), tile = s * 0.36, gap = s * 0.1;
    // Puts the middle of the gap at the picture's centre. With s = 100 in a square, tiles of 36
    // and a gap of 10 start at 9 and end at 91.
    const double x0 = w / 2.0 - tile - gap / 2, y0 = h / 2.0 - tile - gap / 2;
    for (int i = 0; i < 4; ++i) {
        // The remainder picks the column and the whole-number division the row, so i = 1 is the
        // upper right tile, the one in gold.
        c.roundedRect(x0 + (i % 2) * (tile + gap), y0 + (i / 2) * (tile + gap), tile, tile,
                      tile * 0.25);
        ink(cr, i == 1 ? kGold : kCream);
        cairo_fill(cr);
    }
    return c.finish();
}

// An "i" in a ring.
engine::Image about(int w, int h) {
    return icon(w, h, [](cairo_t* cr, double cx, double cy, double s) {
        cairo_set_line_width(cr, s * 0.07);
        cairo_arc(cr, cx, cy, s * 0.42, 0, 2 * kPi);
        ink(cr, kCream);
        cairo_stroke(cr);
        // dot sets the cream ink itself and clears the path, so the stem below needs no colour of
        // its own.
        dot(cr, cx, cy - s * 0.2, s * 0.06, kCream);
        cairo_set_line_width(cr, s * 0.1);
        cairo_move_to(cr, cx, cy - s * 0.04);
        cairo_line_to(cr, cx, cy + s * 0.23);
        cairo_stroke(cr);
    });
}

// A globe: a ring, its equator, two parallels and a meridian.
engine::Image language(int w, int h) {
    return icon(w, h, [](cairo_t* cr, double cx, double cy, double s) {
        const double r = s * 0.42;
        cairo_set_line_width(cr, s * 0.06);
        cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
        cairo_new_sub_path(cr);
        // Half an ellipse's width is 0.45 r while its height matches the ring, so it touches the
        // ring at top and bottom. The path is only collected here and stroked with the rest at the
        // end.
        ellipsePath(cr, cx, cy, r * 0.45, r);
        cairo_move_to(cr, cx - r, cy);
        cairo_line_to(cr, cx + r, cy);
        for (double dy : {-0.55, 0.55}) {
            // Half the length of a chord at height dy on a unit circle, scaled by r. At 0.55 it is
            // about 0.835 r, so the parallels end on the ring.
            const double half = r * std::sqrt(1 - dy * dy);
            cairo_move_to(cr, cx - half, cy + dy * r);
            cairo_line_to(cr, cx + half, cy + dy * r);
        }
        ink(cr, kCream);
        cairo_stroke(cr);
    });
}
}  // namespace

void addDropdownPictures(engine::PictureBank& bank) {
    // These strings are the keys for looking the pictures up, so a changed name must change
    // wherever it is used.
    bank.add("dropdown_button", menuButton);
    bank.add("dropdown_panel", panel);
    bank.addSolid("dropdown_shade", engine::Color::white());
    bank.add("dropdown_share", share);
    bank.add("dropdown_rate", rate);
    bank.add("dropdown_mail", mail);
    bank.add("dropdown_apps", apps);
    bank.add("dropdown_about", about);
    bank.add("dropdown_language", language);
}

}  // namespace art
