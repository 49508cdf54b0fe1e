/*
 * Paints the pictures that surround the cards on a game table and registers them by name in a
 * PictureBank. The painters here take a width and a height, draw on a CairoCanvas of their own and
 * return the image from finish(), with nearly all measures taken as fractions of the size asked
 * for. Those that need more settings are wrapped in lambdas, so that the bank sees one (w, h)
 * form. Cairo's fill and stroke use up the current path while the _preserve forms keep it for the
 * next step, so the order of calls within a painter matters.
 */
#include "art/TableArt.h"

#include <algorithm>
#include <memory>
#include <numbers>

#include "art/CairoCanvas.h"
#include "art/Felt.h"
#include "art/RankFont.h"
#include "engine/render/PictureBank.h"

namespace art {

using engine::Color;

namespace {
constexpr double kPi = std::numbers::pi;

// A speaker cone; sound waves when `on`, a cross when off.
engine::Image speaker(int w, int h, bool on) {
    CairoCanvas c(w, h);
    cairo_t* cr = c.cr();
    const double s = std::min(w, h);
    // Centres a square of side s in the picture, so the drawing is never stretched: at 200 by 100,
    // s is 100 and the origin moves to (50, 0).
    cairo_translate(cr, (w - s) / 2, (h - s) / 2);
    c.color(Color::rgb(0x000000, 0.28f));
    cairo_arc(cr, s / 2, s / 2, s / 2, 0, 2 * kPi);
    cairo_fill(cr);
    c.color(Color::rgb(0xfdfbf5));
    cairo_move_to(cr, s * 0.22, s * 0.40);
    cairo_line_to(cr, s * 0.34, s * 0.40);
    cairo_line_to(cr, s * 0.50, s * 0.26);
    cairo_line_to(cr, s * 0.50, s * 0.74);
    cairo_line_to(cr, s * 0.34, s * 0.60);
    cairo_line_to(cr, s * 0.22, s * 0.60);
    cairo_close_path(cr);
    cairo_fill(cr);
    cairo_set_line_width(cr, s * 0.055);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    if (on) {
        for (double r : {0.12, 0.21}) {
            // Each wave spans 45 degrees above and below the horizontal. It is stroked inside the
            // loop because cairo_arc would otherwise draw a line from the end of the first wave to
            // the start of the second.
            cairo_arc(cr, s * 0.52, s * 0.5, s * r, -kPi / 4, kPi / 4);
            cairo_stroke(cr);
        }
    } else {
        cairo_move_to(cr, s * 0.60, s * 0.40);
        cairo_line_to(cr, s * 0.78, s * 0.60);
        cairo_move_to(cr, s * 0.78, s * 0.40);
        cairo_line_to(cr, s * 0.60, s * 0.60);
        cairo_stroke(cr);
    }
    return c.finish();
}

// The stock's empty place: a faint card outline with a turn-over arrow.
engine::Image stockPlace(int w, int h) {
    CairoCanvas c(w, h);
    cairo_t* cr = c.cr();
    const double lw = std::max(1.5, w * 0.035);
    // Inset by the line width because a stroke spreads half its width to either side: at w 100, lw
    // is 3.5 and the outline covers 1.75 to 5.25, clear of the picture's edge.
    c.roundedRect(lw, lw, w - 2 * lw, h - 2 * lw, w * 0.08);
    c.color(Color::rgb(0x000000, 0.18f));
    cairo_fill_preserve(cr);
    c.color(Color::rgb(0xffffff, 0.45f));
    cairo_set_line_width(cr, lw);
    cairo_stroke(cr);
    const double r = w * 0.24, cx = w / 2.0, cy = h / 2.0;
    cairo_set_line_width(cr, w * 0.07);
    // Runs from -63 to 261 degrees, clockwise on screen as y points down, which leaves a gap of 36
    // degrees at the top. The outline's translucent white is still the current colour.
    cairo_arc(cr, cx, cy, r, -kPi * 0.35, kPi * 1.45);
    cairo_stroke(cr);
    // The arrowhead is built around the arc's starting point, so this angle must stay equal to the
    // arc's first one. At w 100, r is 24 and the point lies about 10.9 right of the centre and
    // 21.4 above it.
    const double ax = cx + r * std::cos(-kPi * 0.35), ay = cy + r * std::sin(-kPi * 0.35);
    cairo_move_to(cr, ax + w * 0.13, ay - w * 0.01);
    cairo_line_to(cr, ax - w * 0.02, ay - w * 0.13);
    cairo_line_to(cr, ax - w * 0.04, ay + w * 0.08);
    cairo_close_path(cr);
    cairo_fill(cr);
    return c.finish();
}

// A small fanned pair of card outlines with the number of cards turned per tap.
engine::Image modePicture(int w, int h, bool spanish, int cards, const RankFont& font) {
    CairoCanvas c(w, h);
    cairo_t* cr = c.cr();
    const double s = std::min(w, h);
    cairo_translate(cr, (w - s) / 2, (h - s) / 2);
    for (int i = 0; i < 2; ++i) {
        // Saving and restoring keeps the second card's shift and turn from adding to the first's.
        // The coloured card is drawn first, so the cream one lies on top and carries the number.
        cairo_save(cr);
        cairo_translate(cr, s * 0.5, s * 0.55);
        cairo_rotate(cr, (i == 0 ? -0.22 : 0.18));
        c.roundedRect(-s * 0.22, -s * 0.32, s * 0.44, s * 0.64, s * 0.05);
        c.color(i == 0 ? Color::rgb(spanish ? 0xb8860b : 0x1f3a93) : Color::rgb(0xfdfbf5));
        cairo_fill_preserve(cr);
        c.color(Color::rgb(0x555555));
        cairo_set_line_width(cr, s * 0.02);
        cairo_stroke(cr);
        cairo_restore(cr);
    }
    // The font must be chosen before the label is measured, as the extents depend on it.
    font.select(cr, s * 0.28);
    const std::string label = std::to_string(cards);
    cairo_text_extents_t ext;
    cairo_text_extents(cr, label.c_str(), &ext);
    // Centres the inked part of the digits, not their advance box, on (0.53 s, 0.58 s). With s
    // 100, width 10 and x_bearing 1 the pen starts at 47, and the ink runs from 48 to 58.
    cairo_move_to(cr, s * 0.53 - ext.width / 2 - ext.x_bearing,
                  s * 0.58 - ext.height / 2 - ext.y_bearing);
    c.color(Color::rgb(0x8b1a1a));
    cairo_show_text(cr, label.c_str());
    return c.finish();
}

// The half-pixel inset and the radius go together to make round ends: at a height of 40 the shape
// is 39 high with a radius of 19.5.
engine::Image pill(int w, int h, Color fill) {
    CairoCanvas c(w, h);
    c.roundedRect(0.5, 0.5, w - 1, h - 1, std::min(w, h) * 0.5 - 0.5);
    c.color(fill);
    cairo_fill(c.cr());
    return c.finish();
}

// An empty check box: a dark rounded square with a cream rim.
engine::Image toggleBox(int w, int h) {
    CairoCanvas c(w, h);
    cairo_t* cr = c.cr();
    const double s = std::min(w, h), lw = std::max(1.5, s * 0.07);
    cairo_translate(cr, (w - s) / 2, (h - s) / 2);
    c.roundedRect(lw, lw, s - 2 * lw, s - 2 * lw, s * 0.22);
    c.color(Color::rgb(0x000000, 0.30f));
    cairo_fill_preserve(cr);
    c.color(Color::rgb(0xfdfbf5, 0.85f));
    cairo_set_line_width(cr, lw);
    cairo_stroke(cr);
    return c.finish();
}

// The ticked box drawn over the empty one: a gold square with a deep-green check mark.
engine::Image toggleCheck(int w, int h) {
    CairoCanvas c(w, h);
    cairo_t* cr = c.cr();
    const double s = std::min(w, h), lw = std::max(1.5, s * 0.07);
    cairo_translate(cr, (w - s) / 2, (h - s) / 2);
    // The same box as in toggleBox, so at equal size the gold covers the empty box up to the
    // middle of its rim.
    c.roundedRect(lw, lw, s - 2 * lw, s - 2 * lw, s * 0.22);
    c.color(Color::rgb(0xf2c14e));
    cairo_fill(cr);
    cairo_set_line_width(cr, s * 0.13);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_move_to(cr, s * 0.26, s * 0.52);
    cairo_line_to(cr, s * 0.44, s * 0.70);
    cairo_line_to(cr, s * 0.75, s * 0.32);
    c.color(Color::rgb(0x0b3d22));
    cairo_stroke(cr);
    return c.finish();
}

// A gold pill with a left-pointing chevron near its left end.
engine::Image backButton(int w, int h) {
    CairoCanvas c(w, h);
    cairo_t* cr = c.cr();
    c.roundedRect(0.5, 0.5, w - 1, h - 1, std::min(w, h) * 0.5 - 0.5);
    c.color(Color::rgb(0xf2c14e));
    cairo_fill(cr);
    // Measured from the height alone, so a wider button keeps the chevron's shape and place: at h
    // 100 its tip is at x 52 and its arms end at 72.
    const double cy = h / 2.0, cx = h * 0.62, a = h * 0.2;
    cairo_set_line_width(cr, h * 0.1);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_move_to(cr, cx + a * 0.5, cy - a);
    cairo_line_to(cr, cx - a * 0.5, cy);
    cairo_line_to(cr, cx + a * 0.5, cy + a);
    c.color(Color::rgb(0x3b2a00));
    cairo_stroke(cr);
    return c.finish();
}
}  // namespace

// The painters are registered under these names for 1 and 3 cards only.
std::string modeName(bool spanish, int cardsPerTurn) {
    return std::string("mode_") + (spanish ? "spanish_" : "poker_") + std::to_string(cardsPerTurn);
}

namespace {

// The keyboard's focus: a thick amber band edged in black inside and out, so it reads on white
// faces, dark backs and the felt alike.
engine::Image focusRing(int w, int h) {
    CairoCanvas c(w, h);
    cairo_t* cr = c.cr();
    const double band = std::max(3.0, std::min(w, h) * 0.05);
    const double edge = std::max(1.0, band / 3);
    const double r = std::min(w, h) * 0.08;
    // The path runs along the middle of the band, so that the wider black stroke just touches the
    // picture's edge. With a shorter side of 40, band is 3, edge 1 and mid 2.5: black covers 0 to
    // 5, then amber 1 to 4 over it.
    const double mid = edge + band / 2;
    c.roundedRect(mid, mid, w - 2 * mid, h - 2 * mid, r);
    cairo_set_line_width(cr, band + 2 * edge);
    c.color(Color::rgb(0x000000));
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, band);
    c.color(Color::rgb(0xffc400));
    cairo_stroke(cr);
    return c.finish();
}

}  // namespace

// The cloth is a smooth gradient: painted at a quarter of the window and stretched, it looks
// the same (its colour changes by one step every few pixels anyway).
constexpr int kFeltShrink = 4;

void addTablePictures(engine::PictureBank& bank) {
    bank.add("focus_ring", focusRing);
    // Shared by the four mode painters, which each hold a copy of the pointer, so the font
    // outlives this call for as long as one of them exists.
    const auto font = std::make_shared<const RankFont>();
    bank.addSmooth(
        "table_felt",
        [](int w, int h) { return feltPicture(w, h, Color::rgb(0x1f7a45), Color::rgb(0x0b3d22)); },
        kFeltShrink);
    bank.add("stock_place", stockPlace);
    bank.add("sound_on", [](int w, int h) { return speaker(w, h, true); });
    bank.add("sound_off", [](int w, int h) { return speaker(w, h, false); });
    bank.add("button_gold", [](int w, int h) { return pill(w, h, Color::rgb(0xf2c14e)); });
    bank.add("toggle_off", toggleBox);
    bank.add("toggle_on", toggleCheck);
    bank.add("button_back", backButton);
    bank.add("hud_panel", [](int w, int h) { return pill(w, h, Color::rgb(0x000000, 0.25f)); });
    for (bool spanish : {false, true})
        for (int n : {1, 3})
            bank.add(modeName(spanish, n), [spanish, n, font](int w, int h) {
                return modePicture(w, h, spanish, n, *font);
            });
}

}  // namespace art
