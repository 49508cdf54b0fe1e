/*
 * Paints a glowing gold star and a translucent plate for finish screens and registers both with
 * the picture bank. The star is built from back to front: a radial glow, a shaded star with a rim,
 * then a small pale star as a highlight. Its measures derive from half the shorter side, so it
 * scales with the picture and stays in its middle.
 */
#include "art/FinishArt.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "art/CairoCanvas.h"
#include "art/Drawing.h"
#include "engine/render/PictureBank.h"

namespace art {

namespace {
constexpr double kPi = std::numbers::pi;

void starPath(cairo_t* cr, double x, double y, double r, double inner) {
    for (int i = 0; i < 10; ++i) {
        const double a = -kPi / 2 + i * kPi / 5;
        // Here inner is a ratio, not a length: r = 20 and inner = 0.45 put the notches 9 from the
        // centre.
        const double rr = i % 2 == 0 ? r : r * inner;
        if (i == 0)
            cairo_move_to(cr, x + rr * std::cos(a), y + rr * std::sin(a));
        else
            cairo_line_to(cr, x + rr * std::cos(a), y + rr * std::sin(a));
    }
    cairo_close_path(cr);
}

engine::Image star(int w, int h) {
    CairoCanvas c(w, h);
    cairo_t* cr = c.cr();
    const double x = w / 2.0, y = h / 2.0, r = std::min(w, h) / 2.0;
    // The glow fades out from the middle.
    cairo_pattern_t* glow = cairo_pattern_create_radial(x, y, 0, x, y, r);
    cairo_pattern_add_color_stop_rgba(glow, 0, 1.0, 0.93, 0.6, 0.55);
    // Same colour at zero alpha, so the glow vanishes exactly at the edge of the circle without a
    // visible rim.
    cairo_pattern_add_color_stop_rgba(glow, 1, 1.0, 0.93, 0.6, 0);
    cairo_arc(cr, x, y, r, 0, 2 * kPi);
    cairo_set_source(cr, glow);
    cairo_fill(cr);
    cairo_pattern_destroy(glow);
    // A shaded star with a dark rim and a light facet on its upper half.
    const double sr = r * 0.78;
    // The star sits slightly low because its lower tips reach less far from the centre than the
    // upper one.
    starPath(cr, x, y + sr * 0.05, sr, 0.45);
    cairo_pattern_t* face = cairo_pattern_create_linear(x, y - sr, x, y + sr);
    cairo_pattern_add_color_stop_rgb(face, 0, 1.0, 0.88, 0.35);
    cairo_pattern_add_color_stop_rgb(face, 1, 0.93, 0.6, 0.08);
    cairo_set_source(cr, face);
    cairo_fill_preserve(cr);
    // The context still holds a reference, so dropping this one is fine even though the path
    // remains for the stroke.
    cairo_pattern_destroy(face);
    cairo_set_line_width(cr, std::max(1.0, sr * 0.07));
    // Round joins keep the narrow tips from growing long mitred spikes.
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    ink(cr, 0x9a5f06);
    cairo_stroke(cr);
    // Smaller and shifted up and left, the pale star stays within the body and leaves the rim
    // untouched.
    starPath(cr, x - sr * 0.05, y - sr * 0.08, sr * 0.45, 0.45);
    ink(cr, 0xfff3c4, 0.55);
    cairo_fill(cr);
    return c.finish();
}

engine::Image panel(int w, int h) {
    CairoCanvas c(w, h);
    const double lw = std::max(1.5, std::min(w, h) * 0.012);
    // The inset leaves half a line clear outside the stroke: at 400 by 300, lw is 3.6 and the rim
    // covers 1.8 to 5.4 pixels from the edge.
    c.roundedRect(lw, lw, w - 2 * lw, h - 2 * lw, std::min(w, h) * 0.08);
    c.color(engine::Color::rgb(0x0b2a18, 0.55f));
    cairo_fill_preserve(c.cr());
    cairo_set_line_width(c.cr(), lw);
    c.color(engine::Color::rgb(0xf2c14e, 0.8f));
    cairo_stroke(c.cr());
    return c.finish();
}
}  // namespace

void addFinishPictures(engine::PictureBank& bank) {
    bank.add("finish_star", star);
    bank.add("finish_panel", panel);
}

}  // namespace art
