#include "art/SpanishCourts.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "art/SpanishSuits.h"

namespace art {
namespace {

constexpr double kTall = 1.2;  // height of the figure's box, in units of its width
constexpr double kLw = 0.008;
constexpr unsigned kGold = 0xe3b23c, kSkin = 0xf6d6b0, kLine = 0x2a1d14, kCream = 0xfbf6ea;

// The suit picture held in a hand at (x, y): tall ones by the grip, round ones above the hand.
void holdSuit(cairo_t* cr, int pal, double x, double y) {
    const Symbol s = spanishSuitSymbol(pal);
    if (s.aspect < 0.5) {
        drawSymbol(cr, s, x, y - 0.3 * 0.5, 0.5);
    } else {
        drawSymbol(cr, s, x, y - 0.14, 0.27);
    }
    ellipsePath(cr, x, y, 0.035, 0.03);
    fillAndStroke(cr, kSkin, kLine, kLw);
}

void drawFace(cairo_t* cr, double x, double y) {
    cairo_rectangle(cr, x - 0.035, y + 0.06, 0.07, 0.07);
    fillAndStroke(cr, kSkin, kLine, kLw);
    ellipsePath(cr, x, y, 0.075, 0.09);
    fillAndStroke(cr, kSkin, kLine, kLw);
    for (double dx : {-0.028, 0.028}) dot(cr, x + dx, y - 0.005, 0.009, kLine);
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x - 0.008, y + 0.03);
    cairo_line_to(cr, x + 0.006, y + 0.032);
    ink(cr, kLine);
    cairo_set_line_width(cr, kLw);
    cairo_stroke(cr);
}

void drawMouth(cairo_t* cr, double x, double y) {
    cairo_move_to(cr, x - 0.02, y);
    cairo_curve_to(cr, x - 0.008, y + 0.01, x + 0.008, y + 0.01, x + 0.02, y);
    ink(cr, 0x9a4a3a);
    cairo_set_line_width(cr, 1.5 * kLw);
    cairo_stroke(cr);
}

void drawGround(cairo_t* cr) {
    ellipsePath(cr, 0.5, 1.13, 0.3, 0.035);
    ink(cr, 0x000000, 0.12);
    cairo_fill(cr);
}

void drawSota(cairo_t* cr, int pal) {
    const SpanishColors c = spanishColors(pal);
    drawGround(cr);
    // Parti-coloured legs and shoes.
    cairo_rectangle(cr, 0.41, 0.76, 0.065, 0.34);
    fillAndStroke(cr, c.robe, kLine, kLw);
    cairo_rectangle(cr, 0.525, 0.76, 0.065, 0.34);
    fillAndStroke(cr, c.trim, kLine, kLw);
    ellipsePath(cr, 0.43, 1.11, 0.05, 0.025);
    ellipsePath(cr, 0.57, 1.11, 0.05, 0.025);
    fillAndStroke(cr, 0x4a2c14, kLine, kLw);
    // Hair behind the face.
    ellipsePath(cr, 0.5, 0.235, 0.09, 0.1);
    fillAndStroke(cr, 0x6b4423, kLine, kLw);
    drawFace(cr, 0.5, 0.245);
    drawMouth(cr, 0.5, 0.3);
    // Tunic with a belt.
    cairo_move_to(cr, 0.4, 0.35);
    cairo_line_to(cr, 0.6, 0.35);
    cairo_curve_to(cr, 0.66, 0.37, 0.67, 0.45, 0.66, 0.55);
    cairo_line_to(cr, 0.71, 0.8);
    quadTo(cr, 0.5, 0.85, 0.29, 0.8);
    cairo_line_to(cr, 0.34, 0.55);
    cairo_curve_to(cr, 0.33, 0.45, 0.34, 0.37, 0.4, 0.35);
    cairo_close_path(cr);
    fillAndStroke(cr, c.robe, kLine, kLw);
    cairo_move_to(cr, 0.5, 0.37);
    cairo_line_to(cr, 0.5, 0.83);
    ink(cr, c.trim);
    cairo_set_line_width(cr, 0.03);
    cairo_stroke(cr);
    cairo_rectangle(cr, 0.335, 0.55, 0.33, 0.035);
    fillAndStroke(cr, kGold, kLine, kLw);
    ellipsePath(cr, 0.5, 0.355, 0.085, 0.025);
    fillAndStroke(cr, kCream, kLine, kLw);
    // The free arm hangs at the side, the other holds the suit up.
    cairo_move_to(cr, 0.37, 0.39);
    cairo_curve_to(cr, 0.31, 0.45, 0.3, 0.55, 0.3, 0.62);
    outlinedStroke(cr, kLine, 0.075, c.trim, 0.06);
    ellipsePath(cr, 0.3, 0.64, 0.03, 0.03);
    fillAndStroke(cr, kSkin, kLine, kLw);
    cairo_move_to(cr, 0.63, 0.39);
    cairo_curve_to(cr, 0.69, 0.42, 0.73, 0.46, 0.75, 0.5);
    outlinedStroke(cr, kLine, 0.075, c.trim, 0.06);
    holdSuit(cr, pal, 0.76, 0.5);
    // A beret with a feather.
    cairo_move_to(cr, 0.55, 0.15);
    cairo_curve_to(cr, 0.6, 0.08, 0.66, 0.05, 0.72, 0.06);
    cairo_curve_to(cr, 0.67, 0.09, 0.63, 0.13, 0.58, 0.17);
    cairo_close_path(cr);
    fillAndStroke(cr, c.trim, kLine, kLw);
    ellipsePath(cr, 0.49, 0.16, 0.11, 0.035);
    fillAndStroke(cr, c.robe, kLine, kLw);
}

void drawRey(cairo_t* cr, int pal) {
    const SpanishColors c = spanishColors(pal);
    drawGround(cr);
    // Mantle behind the robe.
    cairo_move_to(cr, 0.36, 0.37);
    cairo_line_to(cr, 0.64, 0.37);
    cairo_curve_to(cr, 0.74, 0.4, 0.78, 0.6, 0.84, 1.1);
    cairo_line_to(cr, 0.16, 1.1);
    cairo_curve_to(cr, 0.22, 0.6, 0.26, 0.4, 0.36, 0.37);
    cairo_close_path(cr);
    fillAndStroke(cr, c.trim, kLine, kLw);
    // Robe.
    cairo_move_to(cr, 0.4, 0.37);
    cairo_line_to(cr, 0.6, 0.37);
    cairo_curve_to(cr, 0.66, 0.4, 0.68, 0.55, 0.7, 1.1);
    cairo_line_to(cr, 0.3, 1.1);
    cairo_curve_to(cr, 0.32, 0.55, 0.34, 0.4, 0.4, 0.37);
    cairo_close_path(cr);
    fillAndStroke(cr, c.robe, kLine, kLw);
    // Ermine down the front.
    cairo_rectangle(cr, 0.46, 0.44, 0.08, 0.66);
    fillAndStroke(cr, kCream, kLine, kLw);
    for (double y = 0.5; y < 1.08; y += 0.08) dot(cr, 0.5, y, 0.01, kLine);
    cairo_rectangle(cr, 0.33, 0.6, 0.34, 0.035);
    fillAndStroke(cr, kGold, kLine, kLw);
    // Ermine collar over the shoulders.
    cairo_move_to(cr, 0.33, 0.4);
    cairo_curve_to(cr, 0.4, 0.47, 0.6, 0.47, 0.67, 0.4);
    cairo_curve_to(cr, 0.6, 0.36, 0.4, 0.36, 0.33, 0.4);
    cairo_close_path(cr);
    fillAndStroke(cr, kCream, kLine, kLw);
    for (double x : {0.4, 0.5, 0.6}) dot(cr, x, 0.425, 0.009, kLine);
    // Head: white hair and beard, a tall crown.
    ellipsePath(cr, 0.5, 0.235, 0.092, 0.095);
    fillAndStroke(cr, 0xe9e4d8, kLine, kLw);
    drawFace(cr, 0.5, 0.245);
    cairo_move_to(cr, 0.43, 0.27);
    cairo_curve_to(cr, 0.43, 0.34, 0.47, 0.39, 0.5, 0.4);
    cairo_curve_to(cr, 0.53, 0.39, 0.57, 0.34, 0.57, 0.27);
    cairo_curve_to(cr, 0.54, 0.3, 0.46, 0.3, 0.43, 0.27);
    cairo_close_path(cr);
    fillAndStroke(cr, 0xe9e4d8, kLine, kLw);
    cairo_move_to(cr, 0.425, 0.18);
    cairo_line_to(cr, 0.41, 0.07);
    cairo_line_to(cr, 0.455, 0.12);
    cairo_line_to(cr, 0.5, 0.05);
    cairo_line_to(cr, 0.545, 0.12);
    cairo_line_to(cr, 0.59, 0.07);
    cairo_line_to(cr, 0.575, 0.18);
    cairo_close_path(cr);
    fillAndStroke(cr, kGold, kLine, kLw);
    for (double x : {0.41, 0.5, 0.59}) dot(cr, x, x == 0.5 ? 0.045 : 0.065, 0.014, kGold);
    dot(cr, 0.5, 0.155, 0.012, c.robe);
    // Sceptre in one hand, the suit in the other.
    cairo_move_to(cr, 0.27, 0.36);
    cairo_line_to(cr, 0.27, 0.9);
    outlinedStroke(cr, kLine, 0.03, kGold, 0.018);
    ellipsePath(cr, 0.27, 0.35, 0.025, 0.025);
    fillAndStroke(cr, kGold, kLine, kLw);
    ellipsePath(cr, 0.27, 0.62, 0.033, 0.03);
    fillAndStroke(cr, kSkin, kLine, kLw);
    holdSuit(cr, pal, 0.74, 0.56);
}

void horsePath(cairo_t* cr) {
    cairo_move_to(cr, 0.3, 1.12);
    cairo_curve_to(cr, 0.3, 0.95, 0.38, 0.85, 0.42, 0.75);
    cairo_curve_to(cr, 0.44, 0.7, 0.42, 0.66, 0.36, 0.64);
    cairo_curve_to(cr, 0.28, 0.62, 0.2, 0.63, 0.14, 0.6);
    cairo_curve_to(cr, 0.08, 0.58, 0.06, 0.52, 0.09, 0.48);
    cairo_curve_to(cr, 0.14, 0.4, 0.26, 0.26, 0.34, 0.2);
    cairo_line_to(cr, 0.37, 0.15);
    cairo_line_to(cr, 0.42, 0.04);
    cairo_line_to(cr, 0.48, 0.15);
    cairo_curve_to(cr, 0.62, 0.2, 0.78, 0.35, 0.84, 0.55);
    cairo_curve_to(cr, 0.88, 0.7, 0.9, 0.9, 0.9, 1.12);
    cairo_close_path(cr);
}

void drawCaballo(cairo_t* cr, int pal) {
    const SpanishColors c = spanishColors(pal);
    constexpr unsigned coat = 0xb8743e, mane = 0x3a2414;
    horsePath(cr);
    fillAndStroke(cr, coat, kLine, kLw);
    // Mane along the crest.
    cairo_move_to(cr, 0.47, 0.16);
    cairo_curve_to(cr, 0.61, 0.21, 0.76, 0.36, 0.82, 0.56);
    cairo_curve_to(cr, 0.86, 0.72, 0.88, 0.9, 0.88, 1.1);
    ink(cr, mane);
    cairo_set_line_width(cr, 0.07);
    cairo_stroke(cr);
    for (double t = 0; t < 1; t += 0.125) {
        const double x = 0.52 + 0.38 * std::sin(t * 1.5), y = 0.18 + 0.85 * t * t + 0.1 * t;
        ellipsePath(cr, x + 0.03, y, 0.035, 0.045);
    }
    ink(cr, mane);
    cairo_fill(cr);
    ellipsePath(cr, 0.42, 0.17, 0.04, 0.03);
    ink(cr, mane);
    cairo_fill(cr);
    // Eye, nostril, mouth and the line of the cheek.
    ellipsePath(cr, 0.33, 0.33, 0.028, 0.02);
    ink(cr, 0x1a1008);
    cairo_fill(cr);
    dot(cr, 0.325, 0.325, 0.007, 0xffffff);
    ellipsePath(cr, 0.12, 0.52, 0.018, 0.012);
    ink(cr, 0x1a1008);
    cairo_fill(cr);
    cairo_move_to(cr, 0.14, 0.6);
    cairo_curve_to(cr, 0.17, 0.585, 0.2, 0.585, 0.23, 0.59);
    cairo_move_to(cr, 0.44, 0.46);
    cairo_curve_to(cr, 0.46, 0.55, 0.42, 0.62, 0.36, 0.64);
    ink(cr, kLine);
    cairo_set_line_width(cr, kLw);
    cairo_stroke(cr);
    // Bridle and reins.
    cairo_move_to(cr, 0.2, 0.43);
    cairo_line_to(cr, 0.24, 0.62);
    cairo_move_to(cr, 0.38, 0.2);
    cairo_line_to(cr, 0.38, 0.58);
    cairo_move_to(cr, 0.21, 0.5);
    cairo_line_to(cr, 0.38, 0.5);
    cairo_move_to(cr, 0.24, 0.6);
    cairo_curve_to(cr, 0.4, 0.72, 0.55, 0.78, 0.7, 0.8);
    ink(cr, c.robe);
    cairo_set_line_width(cr, 0.022);
    cairo_stroke(cr);
    dot(cr, 0.38, 0.5, 0.018, kGold);
    dot(cr, 0.21, 0.5, 0.015, kGold);
    // Caparison over the chest with a fringe.
    cairo_move_to(cr, 0.31, 0.96);
    cairo_curve_to(cr, 0.5, 0.9, 0.7, 0.88, 0.9, 0.9);
    cairo_line_to(cr, 0.9, 1.12);
    cairo_line_to(cr, 0.3, 1.12);
    cairo_close_path(cr);
    fillAndStroke(cr, c.robe, kLine, kLw);
    for (double x = 0.34; x < 0.9; x += 0.06) {
        const double y = 0.96 - (x - 0.31) * 0.11;
        dot(cr, x, y + 0.01, 0.018, kGold);
    }
    const Symbol s = spanishSuitSymbol(pal);
    if (s.aspect < 0.5) {
        drawSymbol(cr, s, 0.84, 0.22, 0.4, 0.35);
    } else {
        drawSymbol(cr, s, 0.84, 0.16, 0.26);
    }
}

}  // namespace

void drawSpanishCourt(cairo_t* cr, const CardBox& box, int numero, int pal) {
    const double pw = 0.74 * box.u, ph = 0.63 * box.hs;
    const double px = (box.w - pw) / 2, py = (box.h - ph) / 2;
    const double lw = std::max(1.0, 0.012 * box.u);
    cairo_rectangle(cr, px, py, pw, ph);
    ink(cr, 0xfbf2da);
    cairo_fill(cr);
    cairo_save(cr);
    cairo_rectangle(cr, px, py, pw, ph);
    cairo_clip(cr);
    const double s = std::min(pw, ph / kTall);
    cairo_translate(cr, px + (pw - s) / 2, py + (ph - kTall * s) / 2);
    cairo_scale(cr, s, s);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    if (numero == 10) drawSota(cr, pal);
    if (numero == 11) drawCaballo(cr, pal);
    if (numero == 12) drawRey(cr, pal);
    cairo_restore(cr);
    cairo_rectangle(cr, px, py, pw, ph);
    ink(cr, spanishColors(pal).ink);
    cairo_set_line_width(cr, lw);
    cairo_stroke(cr);
}

}  // namespace art
