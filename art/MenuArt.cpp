/*
 * Draws the menu pictures as vector shapes and registers each with the picture bank under a fixed
 * name. Every painter takes a width and height, draws on a canvas of its own and returns the
 * finished image, so the painters share no state. Sizes derive from the width and height, with
 * pixel minimums on some thin parts.
 */
#include "art/MenuArt.h"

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

// A rounded plate with a soft shadow below it.
engine::Image plate(int w, int h, unsigned fill, double alpha, unsigned rim) {
    CairoCanvas c(w, h);
    cairo_t* cr = c.cr();
    // The shadow offset is also taken off the height of both rectangles, so the lower one stays
    // inside the picture. At h = 100 it is 5: both are 93 tall, the plate from 1 to 94 and its
    // shadow from 6 to 99.
    const double r = std::min(w, h) * 0.28, shadow = std::max(2.0, h * 0.05);
    c.roundedRect(1, 1 + shadow, w - 2, h - 2 - shadow, r);
    ink(cr, 0x000000, 0.25 * alpha);
    cairo_fill(cr);
    c.roundedRect(1, 1, w - 2, h - 2 - shadow, r);
    ink(cr, fill, alpha);
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, std::max(1.5, h * 0.03));
    ink(cr, rim, alpha);
    cairo_stroke(cr);
    return c.finish();
}

engine::Image gear(int w, int h) {
    CairoCanvas c(w, h);
    cairo_t* cr = c.cr();
    const double s = std::min(w, h), cx = w / 2.0, cy = h / 2.0;
    const double outer = s * 0.46, inner = s * 0.36;
    constexpr int kTeeth = 8;
    for (int i = 0; i < kTeeth * 2; ++i) {
        // Sixteen arcs of 22.5 degrees alternate between the two radii. cairo_arc joins each to
        // the previous one with a line, which forms the sides of the teeth.
        const double a0 = i * kPi / kTeeth, a1 = (i + 1) * kPi / kTeeth;
        const double r = i % 2 == 0 ? outer : inner;
        cairo_arc(cr, cx, cy, r, a0, a1);
    }
    cairo_close_path(cr);
    // Without a new subpath, a line would run from the rim to the hole.
    cairo_new_sub_path(cr);
    cairo_arc_negative(cr, cx, cy, s * 0.15, 2 * kPi, 0);
    // Even-odd filling leaves the inner circle empty.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    ink(cr, 0xfdfbf5);
    cairo_fill(cr);
    return c.finish();
}

engine::Image storePlus(int w, int h) {
    CairoCanvas c(w, h);
    cairo_t* cr = c.cr();
    const double s = std::min(w, h), cx = w / 2.0, cy = h / 2.0;
    // Half the rim's width lies outside the circle, so the disc just reaches the edge: 0.47 + 0.03
    // = 0.5 of s.
    cairo_arc(cr, cx, cy, s * 0.47, 0, 2 * kPi);
    ink(cr, 0x3fae49);
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, s * 0.06);
    ink(cr, 0xfdfbf5);
    cairo_stroke(cr);
    cairo_set_line_width(cr, s * 0.14);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(cr, cx - s * 0.22, cy);
    cairo_line_to(cr, cx + s * 0.22, cy);
    cairo_move_to(cr, cx, cy - s * 0.22);
    cairo_line_to(cr, cx, cy + s * 0.22);
    cairo_stroke(cr);
    return c.finish();
}

// Five card backs and a face fanned like a hand, for the title.
engine::Image fan(int w, int h) {
    CairoCanvas c(w, h);
    cairo_t* cr = c.cr();
    const double cardH = h * 0.74, cardW = cardH * 0.7;
    for (int i = -2; i <= 2; ++i) {
        cairo_save(cr);
        // The origin becomes the card's bottom centre, so each card tilts about its own foot, from
        // -0.4 to 0.4 radians. The save and restore keep these moves from adding up.
        cairo_translate(cr, w / 2.0 + i * cardW * 0.42, h * 0.9);
        cairo_rotate(cr, i * 0.2);
        c.roundedRect(-cardW / 2, -cardH, cardW, cardH, cardW * 0.1);
        // The last card, i == 2, lies on top and is the one showing its face.
        ink(cr, i == 2 ? 0xfdfbf5 : 0x2a4fa8);
        cairo_fill_preserve(cr);
        cairo_set_line_width(cr, std::max(1.5, cardW * 0.05));
        ink(cr, 0xfdfbf5);
        cairo_stroke(cr);
        if (i == 2) {
            // An ace of hearts on the top card.
            const double x = 0, y = -cardH / 2, r = cardW * 0.17;
            cairo_move_to(cr, x, y + r * 1.6);
            cairo_curve_to(cr, x - r * 2.4, y - r * 0.2, x - r * 0.9, y - r * 2.0, x, y - r * 0.7);
            cairo_curve_to(cr, x + r * 0.9, y - r * 2.0, x + r * 2.4, y - r * 0.2, x, y + r * 1.6);
            ink(cr, 0xc8202f);
            cairo_fill(cr);
        } else {
            c.roundedRect(-cardW * 0.36, -cardH * 0.93, cardW * 0.72, cardH * 0.86, cardW * 0.06);
            cairo_set_line_width(cr, std::max(1.0, cardW * 0.03));
            ink(cr, 0xfdfbf5, 0.6);
            cairo_stroke(cr);
        }
        cairo_restore(cr);
    }
    return c.finish();
}
}  // namespace

void addMenuPictures(engine::PictureBank& bank) {
    // The lambdas fix the colours, leaving the two-argument form that the other painters have.
    bank.add("menu_button", [](int w, int h) { return plate(w, h, 0xfdf6e3, 1.0, 0xd9c48f); });
    bank.add("menu_button_dark",
             [](int w, int h) { return plate(w, h, 0x0b2a17, 0.55, 0x9fd3b0); });
    bank.add("gear", gear);
    bank.add("store_plus", storePlus);
    bank.add("menu_fan", fan);
}

}  // namespace art
