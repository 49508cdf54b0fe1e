#include "art/SpanishCourts.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "art/SpanishSuits.h"

namespace art {
namespace {

constexpr double kTall = 1.42;  // height of the figure's box, in units of its width
constexpr double kGroundY = 1.36;
constexpr double kLw = 0.008;
constexpr unsigned kGold = 0xe3b23c, kSkin = 0xf6d6b0, kLine = 0x2a1d14, kCream = 0xfbf6ea;
constexpr unsigned kWhiteHair = 0xe9e4d8, kBrownHair = 0x6b4423, kShoe = 0x4a2c14;

// The suit picture held in a hand at (x, y): tall ones by the grip, round ones above the hand.
void holdSuit(cairo_t* cr, int pal, double x, double y, double scale = 1) {
    const Symbol s = spanishSuitSymbol(pal);
    if (s.aspect < 0.5) {
        drawSymbol(cr, s, x, y - 0.15 * scale, 0.5 * scale);
    } else {
        drawSymbol(cr, s, x, y - 0.14 * scale, 0.27 * scale);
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

// A white beard hanging from the cheeks at height y.
void drawBeard(cairo_t* cr, double x, double y, double length) {
    cairo_move_to(cr, x - 0.07, y);
    cairo_curve_to(cr, x - 0.07, y + 0.07, x - 0.03, y + length - 0.02, x, y + length);
    cairo_curve_to(cr, x + 0.03, y + length - 0.02, x + 0.07, y + 0.07, x + 0.07, y);
    cairo_curve_to(cr, x + 0.04, y + 0.03, x - 0.04, y + 0.03, x - 0.07, y);
    cairo_close_path(cr);
    fillAndStroke(cr, kWhiteHair, kLine, kLw);
}

void drawCrown(cairo_t* cr, double x, double base, unsigned jewel) {
    cairo_move_to(cr, x - 0.075, base);
    cairo_line_to(cr, x - 0.09, base - 0.11);
    cairo_line_to(cr, x - 0.045, base - 0.06);
    cairo_line_to(cr, x, base - 0.13);
    cairo_line_to(cr, x + 0.045, base - 0.06);
    cairo_line_to(cr, x + 0.09, base - 0.11);
    cairo_line_to(cr, x + 0.075, base);
    cairo_close_path(cr);
    fillAndStroke(cr, kGold, kLine, kLw);
    for (double dx : {-0.09, 0.0, 0.09})
        dot(cr, x + dx, base - (dx == 0 ? 0.135 : 0.115), 0.014, kGold);
    dot(cr, x, base - 0.03, 0.013, jewel);
}

void drawGround(cairo_t* cr, double halfWidth) {
    ellipsePath(cr, 0.5, kGroundY, halfWidth, 0.03);
    ink(cr, 0x000000, 0.12);
    cairo_fill(cr);
}

// A limb from its root through a bend to its end, outlined.
void limb(cairo_t* cr, double x0, double y0, double x1, double y1, double x2, double y2,
          unsigned rgb, double width) {
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
    cairo_line_to(cr, x2, y2);
    outlinedStroke(cr, kLine, width + 2 * kLw, rgb, width);
}

// The sota: a slim page standing with his feet apart, one hand on his hip and the suit held
// high in the other, in a short tunic and a feathered cap.
void drawSota(cairo_t* cr, int pal) {
    const SpanishColors c = spanishColors(pal);
    drawGround(cr, 0.28);
    // Parti-coloured legs set apart.
    limb(cr, 0.46, 0.86, 0.43, 1.1, 0.37, 1.31, c.robe, 0.065);
    limb(cr, 0.54, 0.86, 0.57, 1.1, 0.63, 1.31, c.trim, 0.065);
    ellipsePath(cr, 0.34, 1.33, 0.055, 0.025);
    ellipsePath(cr, 0.66, 1.33, 0.055, 0.025);
    fillAndStroke(cr, kShoe, kLine, kLw);
    // Hair behind the face.
    ellipsePath(cr, 0.5, 0.3, 0.09, 0.1);
    fillAndStroke(cr, kBrownHair, kLine, kLw);
    // The arm on the hip goes behind the tunic.
    limb(cr, 0.4, 0.46, 0.25, 0.6, 0.36, 0.7, c.trim, 0.06);
    // A short flared tunic with a belt and a band down the front.
    cairo_move_to(cr, 0.41, 0.42);
    cairo_line_to(cr, 0.59, 0.42);
    cairo_curve_to(cr, 0.64, 0.44, 0.65, 0.52, 0.63, 0.64);
    cairo_line_to(cr, 0.7, 0.9);
    quadTo(cr, 0.5, 0.95, 0.3, 0.9);
    cairo_line_to(cr, 0.37, 0.64);
    cairo_curve_to(cr, 0.35, 0.52, 0.36, 0.44, 0.41, 0.42);
    cairo_close_path(cr);
    fillAndStroke(cr, c.robe, kLine, kLw);
    cairo_move_to(cr, 0.5, 0.44);
    cairo_line_to(cr, 0.5, 0.93);
    ink(cr, c.trim);
    cairo_set_line_width(cr, 0.035);
    cairo_stroke(cr);
    cairo_rectangle(cr, 0.355, 0.64, 0.29, 0.035);
    fillAndStroke(cr, kGold, kLine, kLw);
    ellipsePath(cr, 0.5, 0.425, 0.085, 0.025);
    fillAndStroke(cr, kCream, kLine, kLw);
    drawFace(cr, 0.5, 0.31);
    drawMouth(cr, 0.5, 0.365);
    // The raised arm and the suit above it.
    limb(cr, 0.6, 0.46, 0.73, 0.46, 0.78, 0.34, c.trim, 0.06);
    holdSuit(cr, pal, 0.78, 0.33);
    // A cap with a long feather.
    cairo_move_to(cr, 0.53, 0.2);
    cairo_curve_to(cr, 0.56, 0.08, 0.62, 0.03, 0.7, 0.02);
    cairo_curve_to(cr, 0.65, 0.07, 0.62, 0.14, 0.58, 0.22);
    cairo_close_path(cr);
    fillAndStroke(cr, kCream, kLine, kLw);
    ellipsePath(cr, 0.48, 0.225, 0.115, 0.035);
    fillAndStroke(cr, c.trim, kLine, kLw);
    ellipsePath(cr, 0.48, 0.2, 0.07, 0.035);
    fillAndStroke(cr, c.trim, kLine, kLw);
}

// The rey: crowned and bearded, sitting on a high-backed throne with his feet on a stool,
// the sceptre on one shoulder and the suit on the other knee.
void drawRey(cairo_t* cr, int pal) {
    const SpanishColors c = spanishColors(pal);
    constexpr unsigned wood = 0x7a4b22;
    drawGround(cr, 0.38);
    // The throne: legs, then the high back with its finials, then the seat.
    cairo_rectangle(cr, 0.16, 0.95, 0.06, 0.4);
    cairo_rectangle(cr, 0.78, 0.95, 0.06, 0.4);
    fillAndStroke(cr, wood, kLine, kLw);
    cairo_move_to(cr, 0.17, 1.0);
    cairo_line_to(cr, 0.17, 0.3);
    cairo_curve_to(cr, 0.3, 0.2, 0.7, 0.2, 0.83, 0.3);
    cairo_line_to(cr, 0.83, 1.0);
    cairo_close_path(cr);
    fillAndStroke(cr, wood, kLine, kLw);
    cairo_move_to(cr, 0.22, 0.96);
    cairo_line_to(cr, 0.22, 0.34);
    cairo_curve_to(cr, 0.33, 0.27, 0.67, 0.27, 0.78, 0.34);
    cairo_line_to(cr, 0.78, 0.96);
    cairo_close_path(cr);
    fillAndStroke(cr, c.robe, kLine, kLw);
    for (double x : {0.17, 0.83}) {
        ellipsePath(cr, x, 0.27, 0.035, 0.035);
        fillAndStroke(cr, kGold, kLine, kLw);
    }
    cairo_rectangle(cr, 0.13, 0.94, 0.74, 0.06);
    fillAndStroke(cr, kGold, kLine, kLw);
    // The footstool and the robe falling from the knees to it.
    cairo_rectangle(cr, 0.3, 1.28, 0.4, 0.07);
    fillAndStroke(cr, c.trim, kLine, kLw);
    ellipsePath(cr, 0.42, 1.27, 0.05, 0.025);
    ellipsePath(cr, 0.58, 1.27, 0.05, 0.025);
    fillAndStroke(cr, kShoe, kLine, kLw);
    cairo_move_to(cr, 0.3, 0.88);
    cairo_line_to(cr, 0.7, 0.88);
    cairo_line_to(cr, 0.66, 1.26);
    cairo_line_to(cr, 0.34, 1.26);
    cairo_close_path(cr);
    fillAndStroke(cr, c.robe, kLine, kLw);
    // The mantle over the shoulders, wide over the lap.
    cairo_move_to(cr, 0.38, 0.47);
    cairo_line_to(cr, 0.62, 0.47);
    cairo_curve_to(cr, 0.74, 0.5, 0.78, 0.7, 0.8, 0.98);
    quadTo(cr, 0.5, 1.04, 0.2, 0.98);
    cairo_curve_to(cr, 0.22, 0.7, 0.26, 0.5, 0.38, 0.47);
    cairo_close_path(cr);
    fillAndStroke(cr, c.trim, kLine, kLw);
    // The robe down the front with its ermine band, and the collar.
    cairo_move_to(cr, 0.42, 0.5);
    cairo_line_to(cr, 0.58, 0.5);
    cairo_line_to(cr, 0.64, 1.0);
    cairo_line_to(cr, 0.36, 1.0);
    cairo_close_path(cr);
    fillAndStroke(cr, c.robe, kLine, kLw);
    cairo_rectangle(cr, 0.47, 0.52, 0.06, 0.48);
    fillAndStroke(cr, kCream, kLine, kLw);
    for (double y = 0.58; y < 1.0; y += 0.09) dot(cr, 0.5, y, 0.01, kLine);
    cairo_move_to(cr, 0.36, 0.5);
    cairo_curve_to(cr, 0.42, 0.57, 0.58, 0.57, 0.64, 0.5);
    cairo_curve_to(cr, 0.58, 0.46, 0.42, 0.46, 0.36, 0.5);
    cairo_close_path(cr);
    fillAndStroke(cr, kCream, kLine, kLw);
    // White hair, face, a long beard and the crown.
    ellipsePath(cr, 0.5, 0.355, 0.09, 0.095);
    fillAndStroke(cr, kWhiteHair, kLine, kLw);
    drawFace(cr, 0.5, 0.365);
    drawBeard(cr, 0.5, 0.385, 0.15);
    drawCrown(cr, 0.5, 0.3, c.robe);
    // Sceptre in one hand, the suit on the other knee.
    cairo_move_to(cr, 0.33, 0.86);
    cairo_line_to(cr, 0.27, 0.42);
    outlinedStroke(cr, kLine, 0.032, kGold, 0.02);
    ellipsePath(cr, 0.265, 0.41, 0.03, 0.03);
    fillAndStroke(cr, kGold, kLine, kLw);
    ellipsePath(cr, 0.31, 0.72, 0.035, 0.03);
    fillAndStroke(cr, kSkin, kLine, kLw);
    holdSuit(cr, pal, 0.7, 0.8, 0.9);
}

// The caballo: a rider on a horse walking to the left, the suit raised in his free hand.
void drawCaballo(cairo_t* cr, int pal) {
    const SpanishColors c = spanishColors(pal);
    constexpr unsigned coat = 0xb8743e, mane = 0x3a2414, hoof = 0x2a1a10;
    drawGround(cr, 0.42);
    // Far legs in shade first, then the tail.
    limb(cr, 0.38, 1.0, 0.34, 1.16, 0.38, 1.33, 0x9a5f30, 0.055);
    limb(cr, 0.74, 1.0, 0.78, 1.16, 0.74, 1.33, 0x9a5f30, 0.055);
    cairo_move_to(cr, 0.84, 0.9);
    cairo_curve_to(cr, 0.96, 0.94, 0.96, 1.08, 0.93, 1.2);
    outlinedStroke(cr, kLine, 0.06, mane, 0.045);
    // Near legs: a front one lifted in the stride.
    limb(cr, 0.32, 1.0, 0.22, 1.12, 0.25, 1.24, coat, 0.055);
    limb(cr, 0.68, 1.0, 0.66, 1.16, 0.62, 1.33, coat, 0.055);
    for (auto [x, y] : {std::pair{0.38, 1.335}, {0.74, 1.335}, {0.62, 1.335}, {0.25, 1.245}}) {
        cairo_rectangle(cr, x - 0.032, y - 0.025, 0.064, 0.03);
    }
    ink(cr, hoof);
    cairo_fill(cr);
    // Body, neck and head as one outline: the stroke goes under the fill so only the outer
    // edge shows.
    ellipsePath(cr, 0.56, 0.96, 0.3, 0.13);
    cairo_move_to(cr, 0.28, 1.02);
    cairo_curve_to(cr, 0.22, 0.92, 0.18, 0.82, 0.2, 0.7);
    cairo_line_to(cr, 0.3, 0.66);
    cairo_curve_to(cr, 0.34, 0.76, 0.38, 0.84, 0.44, 0.9);
    cairo_close_path(cr);
    cairo_save(cr);
    cairo_translate(cr, 0.14, 0.76);
    cairo_rotate(cr, 0.85);
    ellipsePath(cr, 0, 0, 0.11, 0.05);
    cairo_restore(cr);
    cairo_move_to(cr, 0.22, 0.69);
    cairo_line_to(cr, 0.24, 0.6);
    cairo_line_to(cr, 0.27, 0.68);
    cairo_close_path(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    ink(cr, kLine);
    cairo_set_line_width(cr, 2 * kLw);
    cairo_stroke_preserve(cr);
    ink(cr, coat);
    cairo_fill(cr);
    // Mane down the neck, eye and nostril.
    cairo_move_to(cr, 0.26, 0.66);
    cairo_curve_to(cr, 0.3, 0.74, 0.34, 0.82, 0.42, 0.88);
    ink(cr, mane);
    cairo_set_line_width(cr, 0.04);
    cairo_stroke(cr);
    dot(cr, 0.17, 0.72, 0.013, mane);
    dot(cr, 0.07, 0.84, 0.009, mane);
    // The caparison over the back, with a gold fringe.
    cairo_move_to(cr, 0.42, 0.86);
    cairo_line_to(cr, 0.74, 0.86);
    cairo_line_to(cr, 0.76, 1.06);
    quadTo(cr, 0.58, 1.1, 0.4, 1.06);
    cairo_close_path(cr);
    fillAndStroke(cr, c.robe, kLine, kLw);
    for (double x = 0.43; x < 0.76; x += 0.055) dot(cr, x, 1.075, 0.014, kGold);
    // The rider: his leg down the horse's side, his body, head and hat.
    limb(cr, 0.56, 0.84, 0.5, 0.97, 0.53, 1.1, c.trim, 0.06);
    ellipsePath(cr, 0.54, 1.11, 0.045, 0.022);
    fillAndStroke(cr, kShoe, kLine, kLw);
    cairo_move_to(cr, 0.49, 0.56);
    cairo_line_to(cr, 0.63, 0.56);
    cairo_line_to(cr, 0.67, 0.88);
    cairo_line_to(cr, 0.47, 0.88);
    cairo_close_path(cr);
    fillAndStroke(cr, c.trim, kLine, kLw);
    cairo_rectangle(cr, 0.47, 0.76, 0.2, 0.03);
    fillAndStroke(cr, kGold, kLine, kLw);
    ellipsePath(cr, 0.56, 0.42, 0.08, 0.09);
    fillAndStroke(cr, kBrownHair, kLine, kLw);
    drawFace(cr, 0.55, 0.44);
    drawMouth(cr, 0.55, 0.495);
    ellipsePath(cr, 0.56, 0.355, 0.13, 0.03);
    fillAndStroke(cr, c.robe, kLine, kLw);
    ellipsePath(cr, 0.56, 0.33, 0.075, 0.04);
    fillAndStroke(cr, c.robe, kLine, kLw);
    // The rein hand forward to the bit, and the suit held high.
    limb(cr, 0.5, 0.6, 0.42, 0.7, 0.33, 0.74, c.trim, 0.05);
    cairo_move_to(cr, 0.33, 0.74);
    cairo_line_to(cr, 0.12, 0.82);
    ink(cr, c.robe);
    cairo_set_line_width(cr, 0.016);
    cairo_stroke(cr);
    ellipsePath(cr, 0.33, 0.74, 0.03, 0.027);
    fillAndStroke(cr, kSkin, kLine, kLw);
    limb(cr, 0.62, 0.6, 0.74, 0.58, 0.8, 0.46, c.trim, 0.05);
    holdSuit(cr, pal, 0.8, 0.45, 0.85);
}

}  // namespace

void drawSpanishCourt(cairo_t* cr, const CardBox& box, int numero, int pal) {
    const auto [px, py, pw, ph] = courtFrame(box);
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
