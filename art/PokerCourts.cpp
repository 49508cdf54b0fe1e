#include "art/PokerCourts.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "art/SuitShapes.h"

namespace art {
namespace {

constexpr double kTau = 2 * std::numbers::pi;
constexpr double kHalf = 0.6;  // height of the half figure, in units of its width
constexpr unsigned kGold = 0xe8b52a, kSkin = 0xf6d6b0, kLine = 0x2a1d14, kSteel = 0xcfd6df;

// Black suits dress in blue and black, red suits in red and blue: no red on a black card.
struct Dress {
    unsigned robe, stripe, jewel, lips;
};

Dress dressOf(int pal) {
    if (isRedPokerSuit(pal)) return {kPokerRed, 0x23459a, 0x23459a, 0xb0303a};
    return {0x23459a, kPokerBlack, 0x2f8f5b, 0x8a5a48};
}

constexpr double kLw = 0.008;

void drawBody(cairo_t* cr, const Dress& d) {
    cairo_rectangle(cr, 0.455, 0.3, 0.09, 0.09);
    fillAndStroke(cr, kSkin, kLine, kLw);
    cairo_move_to(cr, 0.04, 0.62);
    cairo_curve_to(cr, 0.07, 0.5, 0.14, 0.42, 0.3, 0.39);
    cairo_line_to(cr, 0.42, 0.365);
    cairo_line_to(cr, 0.58, 0.365);
    cairo_line_to(cr, 0.7, 0.39);
    cairo_curve_to(cr, 0.86, 0.42, 0.93, 0.5, 0.96, 0.62);
    cairo_close_path(cr);
    fillAndStroke(cr, d.robe, kLine, kLw);
    // The stripe down the chest, then the gold yoke over it.
    cairo_rectangle(cr, 0.455, 0.45, 0.09, 0.2);
    fillAndStroke(cr, d.stripe, kLine, kLw);
    for (double y = 0.54; y < 0.62; y += 0.05) {
        cairo_move_to(cr, 0.5, y - 0.02);
        cairo_line_to(cr, 0.525, y);
        cairo_line_to(cr, 0.5, y + 0.02);
        cairo_line_to(cr, 0.475, y);
        cairo_close_path(cr);
        ink(cr, kGold);
        cairo_fill(cr);
    }
    cairo_move_to(cr, 0.2, 0.41);
    cairo_curve_to(cr, 0.3, 0.47, 0.4, 0.51, 0.5, 0.53);
    cairo_curve_to(cr, 0.6, 0.51, 0.7, 0.47, 0.8, 0.41);
    cairo_line_to(cr, 0.7, 0.385);
    cairo_curve_to(cr, 0.62, 0.42, 0.56, 0.44, 0.5, 0.445);
    cairo_curve_to(cr, 0.44, 0.44, 0.38, 0.42, 0.3, 0.385);
    cairo_close_path(cr);
    fillAndStroke(cr, kGold, kLine, kLw);
    for (double x : {0.3, 0.4, 0.6, 0.7}) {
        const double y = 0.435 + 0.35 * (x - 0.5) * (x - 0.5);
        dot(cr, x, y, 0.013, d.jewel);
    }
}

void drawFace(cairo_t* cr, const Dress& d, bool bearded) {
    ellipsePath(cr, 0.5, 0.235, 0.1, 0.12);
    fillAndStroke(cr, kSkin, kLine, kLw);
    for (double x : {0.462, 0.538}) {
        dot(cr, x, 0.232, 0.011, kLine);
        cairo_move_to(cr, x - 0.022, 0.212);
        cairo_line_to(cr, x + 0.02, 0.208);
    }
    cairo_move_to(cr, 0.5, 0.24);
    cairo_line_to(cr, 0.49, 0.272);
    cairo_line_to(cr, 0.505, 0.276);
    ink(cr, kLine);
    cairo_set_line_width(cr, kLw);
    cairo_stroke(cr);
    if (bearded) return;
    cairo_move_to(cr, 0.475, 0.302);
    cairo_curve_to(cr, 0.49, 0.312, 0.51, 0.312, 0.525, 0.302);
    ink(cr, d.lips);
    cairo_set_line_width(cr, 1.6 * kLw);
    cairo_stroke(cr);
}

void drawKingHead(cairo_t* cr, const Dress& d) {
    constexpr unsigned hair = 0xe9e4d8;
    ellipsePath(cr, 0.5, 0.25, 0.125, 0.125);
    fillAndStroke(cr, hair, kLine, kLw);
    drawFace(cr, d, true);
    cairo_move_to(cr, 0.4, 0.265);
    cairo_curve_to(cr, 0.4, 0.36, 0.45, 0.41, 0.5, 0.425);
    cairo_curve_to(cr, 0.55, 0.41, 0.6, 0.36, 0.6, 0.265);
    cairo_curve_to(cr, 0.57, 0.3, 0.54, 0.29, 0.5, 0.29);
    cairo_curve_to(cr, 0.46, 0.29, 0.43, 0.3, 0.4, 0.265);
    cairo_close_path(cr);
    fillAndStroke(cr, hair, kLine, kLw);
    // Moustache.
    cairo_move_to(cr, 0.5, 0.288);
    cairo_curve_to(cr, 0.47, 0.28, 0.44, 0.29, 0.43, 0.305);
    cairo_move_to(cr, 0.5, 0.288);
    cairo_curve_to(cr, 0.53, 0.28, 0.56, 0.29, 0.57, 0.305);
    ink(cr, kLine);
    cairo_stroke(cr);
    // Crown.
    cairo_move_to(cr, 0.385, 0.15);
    cairo_line_to(cr, 0.385, 0.06);
    cairo_line_to(cr, 0.443, 0.1);
    cairo_line_to(cr, 0.5, 0.035);
    cairo_line_to(cr, 0.557, 0.1);
    cairo_line_to(cr, 0.615, 0.06);
    cairo_line_to(cr, 0.615, 0.15);
    cairo_close_path(cr);
    fillAndStroke(cr, kGold, kLine, kLw);
    cairo_rectangle(cr, 0.385, 0.12, 0.23, 0.03);
    fillAndStroke(cr, kGold, kLine, kLw);
    for (double x : {0.385, 0.5, 0.615}) dot(cr, x, x == 0.5 ? 0.03 : 0.055, 0.015, kGold);
    for (double x : {0.44, 0.5, 0.56}) dot(cr, x, 0.135, 0.011, d.jewel);
}

void drawQueenHead(cairo_t* cr, const Dress& d) {
    constexpr unsigned hair = 0xd9962b;
    cairo_move_to(cr, 0.5, 0.1);
    cairo_curve_to(cr, 0.36, 0.1, 0.37, 0.3, 0.33, 0.42);
    cairo_line_to(cr, 0.67, 0.42);
    cairo_curve_to(cr, 0.63, 0.3, 0.64, 0.1, 0.5, 0.1);
    cairo_close_path(cr);
    fillAndStroke(cr, hair, kLine, kLw);
    drawFace(cr, d, false);
    // Hair parted over the brow.
    cairo_move_to(cr, 0.5, 0.125);
    cairo_curve_to(cr, 0.44, 0.13, 0.41, 0.17, 0.4, 0.24);
    cairo_curve_to(cr, 0.43, 0.19, 0.47, 0.16, 0.5, 0.15);
    cairo_curve_to(cr, 0.53, 0.16, 0.57, 0.19, 0.6, 0.24);
    cairo_curve_to(cr, 0.59, 0.17, 0.56, 0.13, 0.5, 0.125);
    cairo_close_path(cr);
    fillAndStroke(cr, hair, kLine, kLw);
    // Crown of arches.
    cairo_move_to(cr, 0.41, 0.13);
    cairo_line_to(cr, 0.41, 0.075);
    quadTo(cr, 0.44, 0.1, 0.47, 0.06);
    cairo_line_to(cr, 0.5, 0.045);
    cairo_line_to(cr, 0.53, 0.06);
    quadTo(cr, 0.56, 0.1, 0.59, 0.075);
    cairo_line_to(cr, 0.59, 0.13);
    cairo_close_path(cr);
    fillAndStroke(cr, kGold, kLine, kLw);
    dot(cr, 0.5, 0.04, 0.014, kGold);
    dot(cr, 0.5, 0.105, 0.013, d.jewel);
}

void drawJackHead(cairo_t* cr, const Dress& d) {
    constexpr unsigned hair = 0x6b4423;
    ellipsePath(cr, 0.5, 0.25, 0.118, 0.115);
    fillAndStroke(cr, hair, kLine, kLw);
    drawFace(cr, d, false);
    // Feather, then the cap over it.
    cairo_move_to(cr, 0.58, 0.11);
    cairo_curve_to(cr, 0.66, 0.02, 0.76, 0.0, 0.84, 0.02);
    cairo_curve_to(cr, 0.77, 0.05, 0.7, 0.09, 0.62, 0.13);
    cairo_close_path(cr);
    fillAndStroke(cr, kGold, kLine, kLw);
    ellipsePath(cr, 0.5, 0.125, 0.15, 0.045);
    fillAndStroke(cr, d.robe, kLine, kLw);
    cairo_rectangle(cr, 0.4, 0.13, 0.2, 0.03);
    fillAndStroke(cr, d.stripe, kLine, kLw);
}

void drawHand(cairo_t* cr, double x, double y) {
    ellipsePath(cr, x, y, 0.032, 0.028);
    fillAndStroke(cr, kSkin, kLine, kLw);
}

void drawSword(cairo_t* cr) {
    cairo_move_to(cr, 0.8, 0.02);
    cairo_line_to(cr, 0.815, 0.05);
    cairo_line_to(cr, 0.815, 0.44);
    cairo_line_to(cr, 0.785, 0.44);
    cairo_line_to(cr, 0.785, 0.05);
    cairo_close_path(cr);
    fillAndStroke(cr, kSteel, kLine, kLw);
    cairo_rectangle(cr, 0.74, 0.435, 0.12, 0.022);
    fillAndStroke(cr, kGold, kLine, kLw);
    drawHand(cr, 0.8, 0.48);
}

void drawFlower(cairo_t* cr, const Dress& d) {
    cairo_move_to(cr, 0.8, 0.47);
    cairo_curve_to(cr, 0.78, 0.36, 0.82, 0.26, 0.8, 0.17);
    ink(cr, 0x2f7d3a);
    cairo_set_line_width(cr, 2 * kLw);
    cairo_stroke(cr);
    for (int i = 0; i < 5; ++i) {
        const double a = kTau * i / 5 - std::numbers::pi / 2;
        cairo_new_sub_path(cr);
        cairo_arc(cr, 0.8 + 0.035 * std::cos(a), 0.15 + 0.035 * std::sin(a), 0.028, 0, kTau);
    }
    fillAndStroke(cr, d.robe, kLine, kLw);
    dot(cr, 0.8, 0.15, 0.018, kGold);
    drawHand(cr, 0.8, 0.47);
}

void drawHalberd(cairo_t* cr) {
    cairo_rectangle(cr, 0.81, 0.06, 0.02, 0.52);
    fillAndStroke(cr, 0x7a4b22, kLine, kLw);
    cairo_move_to(cr, 0.82, 0.0);
    cairo_line_to(cr, 0.845, 0.06);
    cairo_line_to(cr, 0.82, 0.09);
    cairo_line_to(cr, 0.795, 0.06);
    cairo_close_path(cr);
    fillAndStroke(cr, kSteel, kLine, kLw);
    cairo_move_to(cr, 0.83, 0.1);
    cairo_curve_to(cr, 0.9, 0.1, 0.92, 0.13, 0.92, 0.17);
    cairo_curve_to(cr, 0.88, 0.15, 0.86, 0.15, 0.83, 0.16);
    cairo_close_path(cr);
    fillAndStroke(cr, kSteel, kLine, kLw);
    drawHand(cr, 0.82, 0.48);
}

void drawHalfFigure(cairo_t* cr, int numero, int pal) {
    const Dress d = dressOf(pal);
    // Long hair goes behind the shoulders.
    if (numero == 12) drawQueenHead(cr, d);
    drawBody(cr, d);
    if (numero == 13) drawKingHead(cr, d);
    if (numero == 11) drawJackHead(cr, d);
    if (numero == 13) drawSword(cr);
    if (numero == 12) drawFlower(cr, d);
    if (numero == 11) drawHalberd(cr);
    drawSymbol(cr, pokerSuitSymbol(pal, pokerInk(pal)), 0.13, 0.1, 0.15);
}

}  // namespace

void drawPokerCourt(cairo_t* cr, const CardBox& box, int numero, int pal) {
    const double pw = 0.74 * box.u, ph = 0.63 * box.hs;
    const double px = (box.w - pw) / 2, py = (box.h - ph) / 2;
    const unsigned rgb = pokerInk(pal);
    const double lw = std::max(1.0, 0.012 * box.u);
    cairo_rectangle(cr, px, py, pw, ph);
    ink(cr, 0xfbf2da);
    cairo_fill(cr);
    const double s = std::min(pw, ph / 2 / kHalf);
    for (int half = 0; half < 2; ++half) {
        cairo_save(cr);
        if (half == 1) {
            cairo_translate(cr, box.w, box.h);
            cairo_rotate(cr, std::numbers::pi);
        }
        cairo_rectangle(cr, px, py, pw, ph / 2);
        cairo_clip(cr);
        cairo_translate(cr, px + (pw - s) / 2, py + ph / 2 - kHalf * s);
        cairo_scale(cr, s, s);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        drawHalfFigure(cr, numero, pal);
        cairo_restore(cr);
    }
    cairo_move_to(cr, px, py + ph / 2);
    cairo_line_to(cr, px + pw, py + ph / 2);
    ink(cr, rgb);
    cairo_set_line_width(cr, lw * 0.8);
    cairo_stroke(cr);
    cairo_rectangle(cr, px, py, pw, ph);
    cairo_set_line_width(cr, lw);
    cairo_stroke(cr);
    cairo_rectangle(cr, px + 2.2 * lw, py + 2.2 * lw, pw - 4.4 * lw, ph - 4.4 * lw);
    ink(cr, kGold);
    cairo_set_line_width(cr, lw * 0.7);
    cairo_stroke(cr);
}

}  // namespace art
