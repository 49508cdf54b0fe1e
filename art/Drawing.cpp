/*
 * Shared cairo helpers for placing symbols, recolouring them, and building or painting paths. A
 * symbol lives in its own unit space and drawSymbol maps it onto the canvas; hued wraps one symbol
 * in another, while SymbolStamp rasterises one through drawSymbol and then only copies it. Path
 * helpers add to the current path, which the painting helpers then use up.
 */
#include "art/Drawing.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace art {

void drawSymbol(cairo_t* cr, const Symbol& s, double x, double y, double height, double angle) {
    cairo_save(cr);
    // Cairo applies the latest transform first, so the symbol is scaled, then turned about its own
    // centre, then moved.
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angle);
    cairo_scale(cr, height, height);
    s.draw(cr);
    cairo_restore(cr);
}

Symbol hued(const Symbol& s, unsigned rgb) {
    return {s.aspect, [draw = s.draw, rgb](cairo_t* cr) {
                cairo_push_group(cr);
                draw(cr);
                cairo_pattern_t* shape = cairo_pop_group(cr);
                cairo_push_group(cr);
                cairo_set_source(cr, shape);
                cairo_paint(cr);
                cairo_set_operator(cr, CAIRO_OPERATOR_HSL_COLOR);
                ink(cr, rgb);
                cairo_paint(cr);
                // The blend coloured the clear parts too: only the picture's own pixels stay.
                cairo_set_operator(cr, CAIRO_OPERATOR_DEST_IN);
                cairo_set_source(cr, shape);
                cairo_paint(cr);
                // Popping the group also restores the state saved by its push, so the blend
                // operators end here and the result is painted with the caller's own.
                cairo_pop_group_to_source(cr);
                cairo_paint(cr);
                cairo_pattern_destroy(shape);
            }};
}

SymbolStamp::SymbolStamp(const Symbol& s, double height)
    // Leaves and knots may reach past the nominal width, so the stamp is at least square.
    : w_(static_cast<int>(std::ceil(height * std::max(1.0, s.aspect))) + 2),
      h_(static_cast<int>(std::ceil(height)) + 2),
      surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w_, h_)) {
    cairo_t* cr = cairo_create(surface_.get());
    drawSymbol(cr, s, w_ / 2.0, h_ / 2.0, height);
    cairo_destroy(cr);
}

void SymbolStamp::put(cairo_t* cr, double x, double y) const {
    const double left = std::round(x - w_ / 2.0), top = std::round(y - h_ / 2.0);
    cairo_set_source_surface(cr, surface_.get(), left, top);
    cairo_rectangle(cr, left, top, w_, h_);
    cairo_fill(cr);
}

void ink(cairo_t* cr, unsigned rgb, double alpha) {
    cairo_set_source_rgba(cr, ((rgb >> 16) & 0xff) / 255.0, ((rgb >> 8) & 0xff) / 255.0,
                          (rgb & 0xff) / 255.0, alpha);
}

void quadTo(cairo_t* cr, double cx, double cy, double x, double y) {
    // Each cubic control point lies two thirds of the way from an end to (cx, cy): from (0, 0) by
    // (3, 3) to (6, 0) gives (2, 2) and (4, 2).
    double x0 = 0, y0 = 0;
    cairo_get_current_point(cr, &x0, &y0);
    cairo_curve_to(cr, x0 + 2.0 / 3 * (cx - x0), y0 + 2.0 / 3 * (cy - y0), x + 2.0 / 3 * (cx - x),
                   y + 2.0 / 3 * (cy - y), x, y);
}

void fillAndStroke(cairo_t* cr, unsigned fill, unsigned line, double lineWidth) {
    ink(cr, fill);
    cairo_fill_preserve(cr);
    ink(cr, line);
    cairo_set_line_width(cr, lineWidth);
    cairo_stroke(cr);
}

// The rim left showing on each side is half the difference: widths 0.034 and 0.02 leave 0.007.
void outlinedStroke(cairo_t* cr, unsigned line, double lineWidth, unsigned fill, double fillWidth) {
    ink(cr, line);
    cairo_set_line_width(cr, lineWidth);
    cairo_stroke_preserve(cr);
    ink(cr, fill);
    cairo_set_line_width(cr, fillWidth);
    cairo_stroke(cr);
}

void ellipsePath(cairo_t* cr, double x, double y, double rx, double ry) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, rx, ry);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * std::numbers::pi);
    // Restoring keeps the path but drops the scale, so a later stroke has an even width.
    cairo_restore(cr);
}

void dot(cairo_t* cr, double x, double y, double r, unsigned rgb) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, x, y, r, 0, 2 * std::numbers::pi);
    ink(cr, rgb);
    cairo_fill(cr);
}

}  // namespace art
