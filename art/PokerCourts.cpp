#include "art/PokerCourts.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "art/CairoCanvas.h"
#include "art/SuitShapes.h"

namespace art {
namespace {

constexpr double kTau = 2 * std::numbers::pi;
constexpr double kHalf = 0.7;  // height of the half figure, in units of its width
constexpr unsigned kGold = 0xe8b52a, kSkin = 0xf6d6b0, kLine = 0x2a1d14, kSteel = 0xcfd6df;
constexpr unsigned kBlue = 0x23459a, kGreen = 0x2f8f5b, kErmine = 0xfbf8f0;
constexpr double kLw = 0.008;

// Each rank wears its own colour so the three read apart before their attributes do; black
// suits never wear red.
struct Dress {
    unsigned main, second, jewel, lips, flower;
};

Dress dressOf(int numero, int pal) {
    const bool red = isRedPokerSuit(pal);
    const unsigned lips = red ? 0xb0303a : 0x8a5a48;
    switch (numero) {
        case 13:
            return {red ? kPokerRed : kBlue, kGold, red ? kBlue : kGreen, lips, 0};
        case 12:
            return {red ? kBlue : kGreen, red ? kPokerRed : kPokerBlack, kGold, lips,
                    red ? kPokerRed : 0x7b4fa0};
        default:
            return {kGold, red ? kPokerRed : kPokerBlack, red ? kBlue : kGreen, lips, 0};
    }
}

void eyes(cairo_t* cr, double x0, double x1, double y) {
    for (double x : {x0, x1}) {
        dot(cr, x, y, 0.011, kLine);
        cairo_move_to(cr, x - 0.022, y - 0.022);
        cairo_line_to(cr, x + 0.02, y - 0.026);
    }
    ink(cr, kLine);
    cairo_set_line_width(cr, kLw);
    cairo_stroke(cr);
}

void nose(cairo_t* cr, double x, double y, double dx) {
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x + dx, y + 0.032);
    cairo_line_to(cr, x + 0.012, y + 0.036);
    ink(cr, kLine);
    cairo_set_line_width(cr, kLw);
    cairo_stroke(cr);
}

void mouth(cairo_t* cr, double x, double y, unsigned rgb) {
    cairo_move_to(cr, x - 0.025, y);
    cairo_curve_to(cr, x - 0.01, y + 0.01, x + 0.01, y + 0.01, x + 0.025, y);
    ink(cr, rgb);
    cairo_set_line_width(cr, 1.6 * kLw);
    cairo_stroke(cr);
}

void hand(cairo_t* cr, double x, double y) {
    ellipsePath(cr, x, y, 0.034, 0.03);
    fillAndStroke(cr, kSkin, kLine, kLw);
}

// The shoulders and chest down to the middle line, `half` wide each side of the centre.
void shouldersPath(cairo_t* cr, double half, double neck) {
    cairo_move_to(cr, 0.5 - half, kHalf);
    cairo_curve_to(cr, 0.5 - half, 0.56, 0.5 - half * 0.7, 0.45, 0.5 - neck, 0.43);
    cairo_line_to(cr, 0.5 + neck, 0.43);
    cairo_curve_to(cr, 0.5 + half * 0.7, 0.45, 0.5 + half, 0.56, 0.5 + half, kHalf);
    cairo_close_path(cr);
}

// The king: broad and frontal under an ermine cape, a long white beard, a tall crown, and
// a sceptre held upright.
void drawKing(cairo_t* cr, const Dress& d) {
    constexpr unsigned beard = 0xeeeae0;
    shouldersPath(cr, 0.48, 0.1);
    fillAndStroke(cr, d.main, kLine, kLw);
    cairo_rectangle(cr, 0.47, 0.5, 0.06, 0.2);
    fillAndStroke(cr, d.second, kLine, kLw);
    // The cape falls from both shoulders and leaves the robe showing down the middle.
    for (int side : {-1, 1}) {
        cairo_move_to(cr, 0.5 + side * 0.48, kHalf);
        cairo_curve_to(cr, 0.5 + side * 0.48, 0.56, 0.5 + side * 0.34, 0.45, 0.5 + side * 0.1,
                       0.43);
        cairo_curve_to(cr, 0.5 + side * 0.2, 0.52, 0.5 + side * 0.22, 0.62, 0.5 + side * 0.2,
                       kHalf);
        cairo_close_path(cr);
        fillAndStroke(cr, kErmine, kLine, kLw);
        for (auto [x, y] : {std::pair{0.3, 0.54}, {0.38, 0.64}, {0.16, 0.62}, {0.26, 0.66}}) {
            cairo_move_to(cr, 0.5 + side * (0.5 - x), y - 0.015);
            cairo_line_to(cr, 0.5 + side * (0.5 - x) - 0.01, y + 0.015);
            cairo_line_to(cr, 0.5 + side * (0.5 - x) + 0.01, y + 0.015);
            cairo_close_path(cr);
        }
        ink(cr, kLine);
        cairo_fill(cr);
    }
    // White hair, then the face, then the beard down over the chest.
    ellipsePath(cr, 0.5, 0.27, 0.135, 0.13);
    fillAndStroke(cr, beard, kLine, kLw);
    ellipsePath(cr, 0.5, 0.26, 0.095, 0.11);
    fillAndStroke(cr, kSkin, kLine, kLw);
    eyes(cr, 0.465, 0.535, 0.255);
    nose(cr, 0.5, 0.262, -0.01);
    cairo_move_to(cr, 0.405, 0.28);
    cairo_curve_to(cr, 0.41, 0.4, 0.45, 0.5, 0.5, 0.56);
    cairo_curve_to(cr, 0.55, 0.5, 0.59, 0.4, 0.595, 0.28);
    cairo_curve_to(cr, 0.56, 0.32, 0.54, 0.31, 0.5, 0.31);
    cairo_curve_to(cr, 0.46, 0.31, 0.44, 0.32, 0.405, 0.28);
    cairo_close_path(cr);
    fillAndStroke(cr, beard, kLine, kLw);
    cairo_move_to(cr, 0.5, 0.31);
    cairo_curve_to(cr, 0.47, 0.3, 0.44, 0.31, 0.42, 0.33);
    cairo_move_to(cr, 0.5, 0.31);
    cairo_curve_to(cr, 0.53, 0.3, 0.56, 0.31, 0.58, 0.33);
    for (double y = 0.38; y < 0.52; y += 0.05) {
        cairo_move_to(cr, 0.5 - 0.5 * (0.56 - y), y);
        cairo_line_to(cr, 0.5, y + 0.03);
        cairo_line_to(cr, 0.5 + 0.5 * (0.56 - y), y);
    }
    ink(cr, kLine);
    cairo_set_line_width(cr, kLw);
    cairo_stroke(cr);
    // A tall crown of five points.
    cairo_move_to(cr, 0.39, 0.17);
    cairo_line_to(cr, 0.37, 0.04);
    cairo_line_to(cr, 0.43, 0.1);
    cairo_line_to(cr, 0.465, 0.02);
    cairo_line_to(cr, 0.5, 0.09);
    cairo_line_to(cr, 0.535, 0.02);
    cairo_line_to(cr, 0.57, 0.1);
    cairo_line_to(cr, 0.63, 0.04);
    cairo_line_to(cr, 0.61, 0.17);
    cairo_close_path(cr);
    fillAndStroke(cr, kGold, kLine, kLw);
    cairo_rectangle(cr, 0.385, 0.14, 0.23, 0.035);
    fillAndStroke(cr, kGold, kLine, kLw);
    for (double x : {0.43, 0.5, 0.57}) dot(cr, x, 0.157, 0.012, d.jewel);
    // The sceptre: a gold rod crowned by an orb and cross.
    cairo_move_to(cr, 0.17, kHalf);
    cairo_line_to(cr, 0.17, 0.13);
    outlinedStroke(cr, kLine, 0.034, kGold, 0.02);
    ellipsePath(cr, 0.17, 0.11, 0.035, 0.035);
    fillAndStroke(cr, kGold, kLine, kLw);
    cairo_move_to(cr, 0.17, 0.075);
    cairo_line_to(cr, 0.17, 0.015);
    cairo_move_to(cr, 0.145, 0.04);
    cairo_line_to(cr, 0.195, 0.04);
    outlinedStroke(cr, kLine, 0.028, kGold, 0.014);
    hand(cr, 0.17, 0.5);
}

// The queen: slender, in a long veil under a small crown, golden hair, a low neckline with
// pearls, and a flower held up by her face.
void drawQueen(cairo_t* cr, const Dress& d) {
    const unsigned veil = d.main == kBlue ? 0xd3dcf2 : 0xd4eadb;
    constexpr unsigned hair = 0xd9962b;
    cairo_move_to(cr, 0.5, 0.08);
    cairo_curve_to(cr, 0.3, 0.08, 0.26, 0.3, 0.2, kHalf);
    cairo_line_to(cr, 0.8, kHalf);
    cairo_curve_to(cr, 0.74, 0.3, 0.7, 0.08, 0.5, 0.08);
    cairo_close_path(cr);
    fillAndStroke(cr, veil, kLine, kLw);
    cairo_move_to(cr, 0.5, 0.13);
    cairo_curve_to(cr, 0.37, 0.13, 0.37, 0.33, 0.34, 0.46);
    cairo_line_to(cr, 0.66, 0.46);
    cairo_curve_to(cr, 0.63, 0.33, 0.63, 0.13, 0.5, 0.13);
    cairo_close_path(cr);
    fillAndStroke(cr, hair, kLine, kLw);
    // Sloping shoulders and the gown, its neckline square and edged in gold.
    shouldersPath(cr, 0.34, 0.06);
    fillAndStroke(cr, d.main, kLine, kLw);
    cairo_rectangle(cr, 0.42, 0.42, 0.16, 0.1);
    fillAndStroke(cr, kSkin, kLine, kLw);
    cairo_move_to(cr, 0.41, 0.42);
    cairo_line_to(cr, 0.41, 0.53);
    cairo_line_to(cr, 0.59, 0.53);
    cairo_line_to(cr, 0.59, 0.42);
    outlinedStroke(cr, kLine, 0.03, kGold, 0.018);
    cairo_rectangle(cr, 0.47, 0.55, 0.06, 0.15);
    fillAndStroke(cr, d.second, kLine, kLw);
    for (int i = 0; i < 7; ++i) {
        const double t = (i - 3) / 3.0;
        dot(cr, 0.5 + 0.065 * t, 0.47 + 0.025 * (1 - t * t), 0.011, 0xffffff);
    }
    ellipsePath(cr, 0.5, 0.26, 0.085, 0.105);
    fillAndStroke(cr, kSkin, kLine, kLw);
    eyes(cr, 0.47, 0.53, 0.255);
    nose(cr, 0.5, 0.262, -0.008);
    mouth(cr, 0.5, 0.32, d.lips);
    // Hair parted over the brow, then a crown of arches.
    cairo_move_to(cr, 0.5, 0.155);
    cairo_curve_to(cr, 0.44, 0.16, 0.415, 0.2, 0.41, 0.26);
    cairo_curve_to(cr, 0.44, 0.21, 0.47, 0.185, 0.5, 0.18);
    cairo_curve_to(cr, 0.53, 0.185, 0.56, 0.21, 0.59, 0.26);
    cairo_curve_to(cr, 0.585, 0.2, 0.56, 0.16, 0.5, 0.155);
    cairo_close_path(cr);
    fillAndStroke(cr, hair, kLine, kLw);
    cairo_move_to(cr, 0.42, 0.155);
    cairo_line_to(cr, 0.42, 0.1);
    quadTo(cr, 0.45, 0.125, 0.47, 0.085);
    cairo_line_to(cr, 0.5, 0.07);
    cairo_line_to(cr, 0.53, 0.085);
    quadTo(cr, 0.55, 0.125, 0.58, 0.1);
    cairo_line_to(cr, 0.58, 0.155);
    cairo_close_path(cr);
    fillAndStroke(cr, kGold, kLine, kLw);
    dot(cr, 0.5, 0.062, 0.014, kGold);
    dot(cr, 0.5, 0.128, 0.013, d.second);
    // The flower on a long stem.
    cairo_move_to(cr, 0.73, 0.6);
    cairo_curve_to(cr, 0.72, 0.48, 0.76, 0.38, 0.76, 0.26);
    ink(cr, 0x2f7d3a);
    cairo_set_line_width(cr, 2.2 * kLw);
    cairo_stroke(cr);
    cairo_move_to(cr, 0.745, 0.44);
    cairo_curve_to(cr, 0.8, 0.4, 0.85, 0.42, 0.87, 0.38);
    cairo_curve_to(cr, 0.83, 0.46, 0.78, 0.46, 0.745, 0.44);
    fillAndStroke(cr, 0x3f9a4a, kLine, kLw);
    for (int i = 0; i < 6; ++i) {
        const double a = kTau * i / 6 - std::numbers::pi / 2;
        cairo_new_sub_path(cr);
        cairo_arc(cr, 0.76 + 0.045 * std::cos(a), 0.22 + 0.045 * std::sin(a), 0.035, 0, kTau);
    }
    fillAndStroke(cr, d.flower, kLine, kLw);
    dot(cr, 0.76, 0.22, 0.025, kGold);
    hand(cr, 0.73, 0.58);
}

// The jack: young and turned aside, in a striped doublet and a flat cap with a long feather,
// a halberd on his shoulder.
void drawJack(cairo_t* cr, const Dress& d) {
    constexpr unsigned hair = 0x6b4423;
    // Shoulder-length hair behind the head.
    cairo_move_to(cr, 0.37, 0.2);
    cairo_curve_to(cr, 0.33, 0.3, 0.34, 0.38, 0.36, 0.44);
    cairo_line_to(cr, 0.62, 0.44);
    cairo_curve_to(cr, 0.64, 0.36, 0.64, 0.28, 0.6, 0.2);
    cairo_close_path(cr);
    fillAndStroke(cr, hair, kLine, kLw);
    // The doublet in upright stripes, with puffed sleeves.
    shouldersPath(cr, 0.42, 0.08);
    cairo_save(cr);
    cairo_clip_preserve(cr);
    ink(cr, d.main);
    cairo_fill(cr);
    for (double x = 0.13; x < 0.9; x += 0.12) cairo_rectangle(cr, x, 0.4, 0.05, 0.3);
    ink(cr, d.second);
    cairo_fill(cr);
    cairo_restore(cr);
    shouldersPath(cr, 0.42, 0.08);
    ink(cr, kLine);
    cairo_set_line_width(cr, kLw);
    cairo_stroke(cr);
    for (double x : {0.16, 0.84}) {
        ellipsePath(cr, x, 0.56, 0.075, 0.09);
        fillAndStroke(cr, d.jewel, kLine, kLw);
    }
    // A flat white collar.
    cairo_move_to(cr, 0.36, 0.44);
    cairo_curve_to(cr, 0.4, 0.5, 0.6, 0.5, 0.64, 0.44);
    cairo_curve_to(cr, 0.6, 0.41, 0.4, 0.41, 0.36, 0.44);
    cairo_close_path(cr);
    fillAndStroke(cr, kErmine, kLine, kLw);
    // The face in three-quarter view, looking to the left.
    ellipsePath(cr, 0.48, 0.28, 0.09, 0.11);
    fillAndStroke(cr, kSkin, kLine, kLw);
    eyes(cr, 0.435, 0.5, 0.275);
    nose(cr, 0.455, 0.28, -0.022);
    mouth(cr, 0.46, 0.34, d.lips);
    // The feather sweeps back over the cap.
    cairo_move_to(cr, 0.56, 0.15);
    cairo_curve_to(cr, 0.66, 0.02, 0.82, -0.01, 0.94, 0.06);
    cairo_curve_to(cr, 0.82, 0.05, 0.7, 0.1, 0.6, 0.19);
    cairo_close_path(cr);
    fillAndStroke(cr, kErmine, kLine, kLw);
    cairo_move_to(cr, 0.58, 0.17);
    cairo_curve_to(cr, 0.68, 0.06, 0.8, 0.03, 0.92, 0.06);
    ink(cr, kLine);
    cairo_set_line_width(cr, kLw);
    cairo_stroke(cr);
    // A wide flat cap tilted over one ear.
    cairo_save(cr);
    cairo_translate(cr, 0.48, 0.17);
    cairo_rotate(cr, -0.18);
    ellipsePath(cr, 0, 0, 0.17, 0.05);
    fillAndStroke(cr, d.second, kLine, kLw);
    ellipsePath(cr, 0, -0.035, 0.1, 0.04);
    fillAndStroke(cr, d.second, kLine, kLw);
    cairo_restore(cr);
    // The halberd across the shoulder: the shaft, then the axe blade and the spike.
    cairo_move_to(cr, 0.44, kHalf);
    cairo_line_to(cr, 0.86, 0.16);
    outlinedStroke(cr, kLine, 0.034, 0x8a5a2b, 0.02);
    cairo_move_to(cr, 0.86, 0.16);
    cairo_line_to(cr, 0.93, 0.06);
    cairo_line_to(cr, 0.88, 0.18);
    cairo_close_path(cr);
    fillAndStroke(cr, kSteel, kLine, kLw);
    cairo_move_to(cr, 0.84, 0.19);
    cairo_curve_to(cr, 0.9, 0.24, 0.96, 0.24, 0.99, 0.22);
    cairo_curve_to(cr, 0.97, 0.17, 0.93, 0.12, 0.88, 0.13);
    cairo_close_path(cr);
    fillAndStroke(cr, kSteel, kLine, kLw);
    hand(cr, 0.62, 0.47);
}

void drawHalfFigure(cairo_t* cr, int numero, int pal, unsigned suitInk) {
    const Dress d = dressOf(numero, pal);
    if (numero == 13) drawKing(cr, d);
    if (numero == 12) drawQueen(cr, d);
    if (numero == 11) drawJack(cr, d);
    // The king's sceptre stands where the others' corner is free.
    drawSymbol(cr, pokerSuitSymbol(pal, suitInk), numero == 13 ? 0.91 : 0.09, 0.08, 0.13);
}

}  // namespace

void drawPokerCourt(cairo_t* cr, const CardBox& box, int numero, int pal, unsigned rgb) {
    const auto [px, py, pw, ph] = courtFrame(box);
    const double lw = std::max(1.0, 0.012 * box.u);
    cairo_rectangle(cr, px, py, pw, ph);
    ink(cr, 0xfbf2da);
    cairo_fill(cr);
    // One half is drawn once, clipped to its half of the frame, and copied turned.
    const int ox = static_cast<int>(std::floor(px)), oy = static_cast<int>(std::floor(py));
    const CairoCanvas half(static_cast<int>(std::ceil(px + pw)) - ox,
                           static_cast<int>(std::ceil(py + ph / 2)) - oy);
    cairo_t* hc = half.cr();
    cairo_translate(hc, -ox, -oy);
    cairo_rectangle(hc, px, py, pw, ph / 2);
    cairo_clip(hc);
    const double s = std::min(pw, ph / 2 / kHalf);
    cairo_translate(hc, px + (pw - s) / 2, py + ph / 2 - kHalf * s);
    cairo_scale(hc, s, s);
    cairo_set_line_join(hc, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(hc, CAIRO_LINE_CAP_ROUND);
    drawHalfFigure(hc, numero, pal, rgb);
    cairo_surface_flush(half.surface());
    copyTurned(cr, box, half.surface(), ox, oy);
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
