#include "art/Flags.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <numbers>
#include <vector>

#include "art/CairoCanvas.h"
#include "art/Drawing.h"
#include "engine/render/PictureBank.h"

namespace art {

namespace {

constexpr unsigned kWhite = 0xffffff;

// Draws a flag on a field of w by h (the clip is already set).
using FlagPainter = std::function<void(cairo_t*, double w, double h)>;

void rect(cairo_t* cr, double x, double y, double w, double h, unsigned rgb) {
    ink(cr, rgb);
    cairo_rectangle(cr, x, y, w, h);
    cairo_fill(cr);
}

// Horizontal bands from the top, each `weights[i]` parts of the height.
FlagPainter bands(std::vector<unsigned> colors, std::vector<double> weights = {}) {
    if (weights.empty()) weights.assign(colors.size(), 1);
    return [colors, weights](cairo_t* cr, double w, double h) {
        double total = 0;
        for (double x : weights) total += x;
        double y = 0;
        for (std::size_t i = 0; i < colors.size(); ++i) {
            const double bh = h * weights[i] / total;
            rect(cr, 0, y, w, bh + 0.5, colors[i]);  // overlap by half a pixel: no seams
            y += bh;
        }
    };
}

// Vertical bands from the hoist, each `weights[i]` parts of the width.
FlagPainter pales(std::vector<unsigned> colors, std::vector<double> weights = {}) {
    if (weights.empty()) weights.assign(colors.size(), 1);
    return [colors, weights](cairo_t* cr, double w, double h) {
        double total = 0;
        for (double x : weights) total += x;
        double x = 0;
        for (std::size_t i = 0; i < colors.size(); ++i) {
            const double bw = w * weights[i] / total;
            rect(cr, x, 0, bw + 0.5, h, colors[i]);
            x += bw;
        }
    };
}

void unionFlag(cairo_t* cr, double w, double h) {
    constexpr unsigned kBlue = 0x012169, kRed = 0xc8102e;
    rect(cr, 0, 0, w, h, kBlue);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_SQUARE);
    const auto saltire = [&](double width, unsigned rgb) {
        ink(cr, rgb);
        cairo_set_line_width(cr, width);
        cairo_move_to(cr, 0, 0);
        cairo_line_to(cr, w, h);
        cairo_move_to(cr, w, 0);
        cairo_line_to(cr, 0, h);
        cairo_stroke(cr);
    };
    saltire(h * 0.2, kWhite);
    saltire(h * 0.07, kRed);
    rect(cr, w / 2 - h / 6, 0, h / 3, h, kWhite);
    rect(cr, 0, h / 3, w, h / 3, kWhite);
    rect(cr, w / 2 - h / 10, 0, h / 5, h, kRed);
    rect(cr, 0, h * 0.4, w, h / 5, kRed);
}

// A red field with a Nordic cross, white with a blue one inside.
void norway(cairo_t* cr, double w, double h) {
    rect(cr, 0, 0, w, h, 0xba0c2f);
    const double u = w / 22;  // the flag is 22 by 16 parts
    rect(cr, 6 * u, 0, 4 * u, h, kWhite);
    rect(cr, 0, h / 2 - 2 * u, w, 4 * u, kWhite);
    rect(cr, 7 * u, 0, 2 * u, h, 0x00205b);
    rect(cr, 0, h / 2 - u, w, 2 * u, 0x00205b);
}

// A plain shield: a rounded top and a pointed foot, centred at (x, y), `s` tall.
void shieldPath(cairo_t* cr, double x, double y, double s) {
    const double half = s * 0.38;
    cairo_move_to(cr, x - half, y - s / 2);
    cairo_line_to(cr, x + half, y - s / 2);
    cairo_line_to(cr, x + half, y + s * 0.12);
    cairo_curve_to(cr, x + half, y + s * 0.35, x + s * 0.15, y + s * 0.45, x, y + s / 2);
    cairo_curve_to(cr, x - s * 0.15, y + s * 0.45, x - half, y + s * 0.35, x - half, y + s * 0.12);
    cairo_close_path(cr);
}

void spain(cairo_t* cr, double w, double h) {
    bands({0xaa151b, 0xf1bf00, 0xaa151b}, {1, 2, 1})(cr, w, h);
    // The emblem towards the hoist, reduced to a crowned shield between two pillars.
    const double x = w * 0.3, y = h * 0.52, s = h * 0.34;
    for (double side : {-1.0, 1.0})
        rect(cr, x + side * s * 0.55 - s * 0.06, y - s * 0.4, s * 0.12, s * 0.8, 0xc7c7c7);
    shieldPath(cr, x, y, s);
    fillAndStroke(cr, 0xaa151b, 0x8c6a00, std::max(1.0, h * 0.012));
    cairo_save(cr);
    shieldPath(cr, x, y, s);
    cairo_clip(cr);
    rect(cr, x, y - s / 2, s, s / 2, kWhite);
    rect(cr, x - s, y, s, s, kWhite);
    cairo_restore(cr);
    // The crown.
    ink(cr, 0xc49a00);
    cairo_rectangle(cr, x - s * 0.32, y - s * 0.62, s * 0.64, s * 0.1);
    cairo_fill(cr);
    ellipsePath(cr, x, y - s * 0.66, s * 0.24, s * 0.09);
    cairo_fill(cr);
}

void portugal(cairo_t* cr, double w, double h) {
    pales({0x006600, 0xff0000}, {2, 3})(cr, w, h);
    const double x = w * 0.4, y = h / 2, r = h * 0.25;
    // The armillary sphere as a yellow ring, the shield laid over it.
    cairo_new_path(cr);
    cairo_arc(cr, x, y, r, 0, 2 * std::numbers::pi);
    ink(cr, 0xffe000);
    cairo_set_line_width(cr, h * 0.06);
    cairo_stroke(cr);
    shieldPath(cr, x, y, r * 1.15);
    fillAndStroke(cr, kWhite, 0xff0000, h * 0.05);
    for (double dx : {-1.0, 0.0, 1.0})
        dot(cr, x + dx * r * 0.22, y - r * 0.05 + std::abs(dx) * r * 0.05, r * 0.09, 0x002b7f);
}

struct Flag {
    std::string_view code;
    FlagPainter paint;
};

std::vector<Flag> flags() {
    return {
        {"es", spain},
        {"en", unionFlag},
        {"fr", pales({0x0055a4, kWhite, 0xef4135})},
        {"it", pales({0x009246, kWhite, 0xce2b37})},
        {"de", bands({0x000000, 0xdd0000, 0xffce00})},
        {"pt", portugal},
        {"ru", bands({kWhite, 0x0039a6, 0xd52b1e})},
        {"hu", bands({0xce2939, kWhite, 0x477050})},
        {"ca", bands({0xfcdd09, 0xda121a, 0xfcdd09, 0xda121a, 0xfcdd09, 0xda121a, 0xfcdd09,
                      0xda121a, 0xfcdd09})},
        {"ro", pales({0x002b7f, 0xfcd116, 0xce1126})},
        {"pl", bands({kWhite, 0xdc143c})},
        {"nl", bands({0xae1c28, kWhite, 0x21468b})},
        {"th", bands({0xa51931, kWhite, 0x2d2a4a, kWhite, 0xa51931}, {1, 1, 2, 1, 1})},
        {"no", norway},
    };
}

// The flag over the whole picture with slightly rounded corners and a fine dark edge, so white
// bands stay visible on a white button.
engine::Image paintFlag(const FlagPainter& paint, int w, int h) {
    CairoCanvas c(w, h);
    cairo_t* cr = c.cr();
    const double edge = std::max(1.0, h * 0.02), r = h * 0.08;
    cairo_save(cr);
    c.roundedRect(edge / 2, edge / 2, w - edge, h - edge, r);
    cairo_clip(cr);
    paint(cr, w, h);
    cairo_restore(cr);
    c.roundedRect(edge / 2, edge / 2, w - edge, h - edge, r);
    ink(cr, 0x000000, 0.35);
    cairo_set_line_width(cr, edge);
    cairo_stroke(cr);
    return c.finish();
}

}  // namespace

std::string flagName(std::string_view languageCode) {
    return "flag_" + std::string(languageCode);
}

void addFlagPictures(engine::PictureBank& bank) {
    for (Flag& f : flags())
        bank.add(flagName(f.code),
                 [paint = std::move(f.paint)](int w, int h) { return paintFlag(paint, w, h); });
}

}  // namespace art
