/*
 * Paints the store's pictures with cairo and registers each in the bank as a function from pixel
 * size to image. The coin piles and the film frame are laid out in fractions of a centred square
 * whose side is the shorter dimension, while the plates fill the whole rectangle. Both square
 * pictures share one coin routine, and later shapes cover earlier ones, so drawing order matters.
 */
#include "art/ShopArt.h"

#include <cairo.h>

#include <algorithm>
#include <numbers>

#include "art/CairoCanvas.h"
#include "art/Drawing.h"
#include "engine/render/PictureBank.h"

namespace art {

using engine::Color;

namespace {
constexpr double kPi = std::numbers::pi;
constexpr unsigned kGoldDark = 0xa8740c;
constexpr unsigned kGoldLight = 0xffe27a;

// One coin lying flat, seen from a little above: its edge, then its face.
void flatCoin(cairo_t* cr, double x, double y, double r) {
    const double squash = 0.42;
    const double edge = r * 0.22;
    ellipsePath(cr, x, y + edge, r, r * squash);
    ink(cr, kGoldDark);
    cairo_fill(cr);
    // Joins the widest points of the lower ellipse and the face into a straight side wall. The
    // dark ink is still the source, since a fill clears only the path.
    cairo_rectangle(cr, x - r, y, 2 * r, edge);
    cairo_fill(cr);
    cairo_pattern_t* face =
        cairo_pattern_create_linear(x - r, y - r * squash, x + r, y + r * squash);
    cairo_pattern_add_color_stop_rgb(face, 0, 1.0, 0.89, 0.48);
    cairo_pattern_add_color_stop_rgb(face, 1, 0.85, 0.60, 0.12);
    ellipsePath(cr, x, y, r, r * squash);
    cairo_set_source(cr, face);
    cairo_fill(cr);
    cairo_pattern_destroy(face);
    cairo_set_line_width(cr, std::max(1.0, r * 0.07));
    ink(cr, kGoldLight, 0.9);
    ellipsePath(cr, x, y, r * 0.7, r * squash * 0.7);
    cairo_stroke(cr);
}

// Piles of coins: `piles` stacks, the middle ones tallest.
engine::Image pack(int w, int h, int piles) {
    CairoCanvas c(w, h);
    cairo_t* cr = c.cr();
    const double s = std::min(w, h);
    cairo_translate(cr, (w - s) / 2, (h - s) / 2);
    // Three piles give r = 0.5 / 2.26 = 0.221 s; with a step of 1.25 r the row is 4.5 r wide, or
    // 0.996 s, so it just fits the square.
    const double r = s * (piles == 1 ? 0.30 : 0.5 / (piles * 0.62 + 0.4));
    const double step = r * 1.25;
    const double x0 = s / 2 - step * (piles - 1) / 2;
    for (int p = 0; p < piles; ++p) {
        const int fromEdge = std::min(p, piles - 1 - p);
        // Three piles get 5, 7 and 5 coins.
        const int coins = 2 + piles + fromEdge * 2;
        const double x = x0 + p * step;
        // The second limit keeps a pile of many coins from rising more than 0.62 s.
        const double lift = std::min(r * 0.24, (s * 0.62) / coins);
        // Coins go from the bottom up, so each one hides the face of the coin below and leaves its
        // edge showing.
        for (int k = 0; k < coins; ++k) flatCoin(cr, x, s * 0.82 - r * 0.3 - k * lift, r);
    }
    return c.finish();
}

engine::Image video(int w, int h) {
    CairoCanvas c(w, h);
    cairo_t* cr = c.cr();
    const double s = std::min(w, h);
    cairo_translate(cr, (w - s) / 2, (h - s) / 2);
    c.roundedRect(s * 0.08, s * 0.2, s * 0.84, s * 0.6, s * 0.08);
    fillAndStroke(cr, 0x2b2f3a, 0xfdfbf5, s * 0.04);
    for (int i = 0; i < 5; ++i) {
        c.roundedRect(s * (0.15 + i * 0.15), s * 0.24, s * 0.08, s * 0.06, s * 0.015);
        ink(cr, 0xfdfbf5, 0.7);
        cairo_fill(cr);
        c.roundedRect(s * (0.15 + i * 0.15), s * 0.70, s * 0.08, s * 0.06, s * 0.015);
        cairo_fill(cr);
    }
    cairo_move_to(cr, s * 0.42, s * 0.37);
    cairo_line_to(cr, s * 0.64, s * 0.5);
    cairo_line_to(cr, s * 0.42, s * 0.63);
    cairo_close_path(cr);
    ink(cr, 0xffd54a);
    cairo_fill(cr);
    flatCoin(cr, s * 0.82, s * 0.78, s * 0.14);
    return c.finish();
}

engine::Image plate(int w, int h, unsigned fill, unsigned rim) {
    CairoCanvas c(w, h);
    const double lw = std::max(1.5, std::min(w, h) * 0.04);
    // Cairo centres a stroke on its path, so the inset of one line width keeps the rim inside the
    // image with half a width to spare. A 200 by 50 plate has lw = 2 and corners of radius 9.
    c.roundedRect(lw, lw, w - 2 * lw, h - 2 * lw, std::min(w, h) * 0.18);
    fillAndStroke(c.cr(), fill, rim, lw);
    return c.finish();
}
}  // namespace

void addShopPictures(engine::PictureBank& bank) {
    bank.add("shop_pack", [](int w, int h) { return pack(w, h, 3); });
    bank.add("shop_video", video);
    bank.add("shop_button", [](int w, int h) { return plate(w, h, 0xfdf6e3, 0xc9a227); });
    bank.add("shop_test_badge", [](int w, int h) { return plate(w, h, 0xd94a3a, 0xfdfbf5); });
}

}  // namespace art
