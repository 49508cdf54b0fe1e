/*
 * Builds the poker suit symbols as Cairo paths around the origin, in a box from -0.5 to 0.5 with y
 * growing downwards. pokerSuitSymbol picks an outline and its proportion by suit and returns them
 * with a painter; the path functions only add to the current path, while the painter sets the fill
 * rule and ink and fills everything in one go.
 */
#include "art/SuitShapes.h"

#include <numbers>

namespace art {
namespace {

// Runs from the bottom tip up the left side to the notch at y = -0.3, then back down the right.
// The right half mirrors the left in reverse order, so a changed control point needs its twin
// changed too.
void heartPath(cairo_t* cr) {
    cairo_move_to(cr, 0, 0.5);
    cairo_curve_to(cr, -0.09, 0.36, -0.5, 0.12, -0.5, -0.17);
    cairo_curve_to(cr, -0.5, -0.38, -0.36, -0.5, -0.24, -0.5);
    cairo_curve_to(cr, -0.11, -0.5, -0.03, -0.42, 0, -0.3);
    cairo_curve_to(cr, 0.03, -0.42, 0.11, -0.5, 0.24, -0.5);
    cairo_curve_to(cr, 0.36, -0.5, 0.5, -0.38, 0.5, -0.17);
    cairo_curve_to(cr, 0.5, 0.12, 0.09, 0.36, 0, 0.5);
    cairo_close_path(cr);
}

// `top` is where the neck begins and must lie inside the body above it, or a gap would show: the
// spade passes 0.2, just above its notch at 0.22.
void stemPath(cairo_t* cr, double top) {
    // Clockwise on screen, like the lobes, so the overlaps add up under the winding rule.
    cairo_move_to(cr, 0.035, top);
    cairo_curve_to(cr, 0.035, 0.36, 0.1, 0.46, 0.21, 0.5);
    cairo_line_to(cr, -0.21, 0.5);
    cairo_curve_to(cr, -0.1, 0.46, -0.035, 0.36, -0.035, top);
    cairo_close_path(cr);
}

void spadePath(cairo_t* cr) {
    cairo_move_to(cr, 0, -0.5);
    cairo_curve_to(cr, 0.09, -0.35, 0.46, -0.15, 0.46, 0.11);
    cairo_curve_to(cr, 0.46, 0.29, 0.33, 0.37, 0.22, 0.37);
    cairo_curve_to(cr, 0.11, 0.37, 0.04, 0.31, 0.0, 0.22);
    cairo_curve_to(cr, -0.04, 0.31, -0.11, 0.37, -0.22, 0.37);
    cairo_curve_to(cr, -0.33, 0.37, -0.46, 0.29, -0.46, 0.11);
    cairo_curve_to(cr, -0.46, -0.15, -0.09, -0.35, 0, -0.5);
    cairo_close_path(cr);
    stemPath(cr, 0.2);
}

void clubPath(cairo_t* cr) {
    constexpr double r = 0.215, tau = 2 * std::numbers::pi;
    // Without a new sub-path, cairo_arc would draw a line from the last point to the start of the
    // circle.
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, -0.275, r, 0, tau);
    cairo_new_sub_path(cr);
    cairo_arc(cr, -0.25, 0.07, r, 0, tau);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0.25, 0.07, r, 0, tau);
    cairo_new_sub_path(cr);
    // The three lobes leave the centre bare: the nearest is about 0.26 away, with a radius of
    // 0.215. This small disc closes the hole.
    cairo_arc(cr, 0, 0.0, 0.13, 0, tau);
    stemPath(cr, 0.05);
}

void diamondPath(cairo_t* cr) {
    cairo_move_to(cr, 0, -0.5);
    quadTo(cr, 0.13, -0.2, 0.37, 0);
    quadTo(cr, 0.13, 0.2, 0, 0.5);
    quadTo(cr, -0.13, 0.2, -0.37, 0);
    quadTo(cr, -0.13, -0.2, 0, -0.5);
    cairo_close_path(cr);
}

}  // namespace

Symbol pokerSuitSymbol(int pal, unsigned rgb, double alpha) {
    using Path = void (*)(cairo_t*);
    static constexpr Path paths[] = {clubPath, heartPath, spadePath, diamondPath};
    static constexpr double aspects[] = {0.96, 1.0, 0.92, 0.74};
    // The mask keeps the index within 0 to 3 for the table lookups: 4 gives 3, and 5 wraps round
    // to 0.
    const int i = (pal - 1) & 3;
    const Path path = paths[i];
    return {aspects[i], [path, rgb, alpha](cairo_t* cr) {
                // Under the even-odd rule the places where stem and lobes overlap could turn into
                // holes.
                cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
                path(cr);
                ink(cr, rgb, alpha);
                cairo_fill(cr);
            }};
}

}  // namespace art
