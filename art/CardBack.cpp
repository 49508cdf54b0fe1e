#include "art/CardBack.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "art/CairoCanvas.h"
#include "art/CardFace.h"

namespace art {
namespace {

constexpr unsigned kBlue = 0x1d3a80, kLattice = 0x4164b4, kLight = 0xc9d6f0;

void drawLattice(cairo_t* cr, const CardBox& box) {
    const double step = 0.1 * box.u, lw = std::max(0.8, 0.016 * box.u);
    const double cx = box.w / 2, cy = box.h / 2, reach = box.w + box.h;
    // Lines through the centre so the pattern is symmetric whatever the size.
    for (double d = -reach; d <= reach; d += step) {
        cairo_move_to(cr, cx + d - reach, cy - reach);
        cairo_line_to(cr, cx + d + reach, cy + reach);
        cairo_move_to(cr, cx + d + reach, cy - reach);
        cairo_line_to(cr, cx + d - reach, cy + reach);
    }
    ink(cr, kLattice);
    cairo_set_line_width(cr, lw);
    cairo_stroke(cr);
    // Lines cross at half steps from the centre where both indices have the same parity.
    const double r = 0.022 * box.u;
    const int n = static_cast<int>(reach / step) + 1;
    for (int j = -n; j <= n; ++j) {
        for (int i = -n; i <= n; ++i) {
            if ((i + j) % 2 != 0) continue;
            const double x = cx + i * step / 2, y = cy + j * step / 2;
            if (x < -r || y < -r || x > box.w + r || y > box.h + r) continue;
            cairo_move_to(cr, x, y - r);
            cairo_line_to(cr, x + r, y);
            cairo_line_to(cr, x, y + r);
            cairo_line_to(cr, x - r, y);
            cairo_close_path(cr);
        }
    }
    ink(cr, 0x8fa8dc);
    cairo_fill(cr);
}

void drawMedallion(cairo_t* cr, const CardBox& box) {
    const double cx = box.w / 2, cy = box.h / 2, rx = 0.22 * box.u, ry = 0.16 * box.hs;
    ellipsePath(cr, cx, cy, rx, ry);
    ink(cr, kBlue);
    cairo_fill_preserve(cr);
    ink(cr, kLight);
    cairo_set_line_width(cr, std::max(1.0, 0.018 * box.u));
    cairo_stroke(cr);
    ellipsePath(cr, cx, cy, rx * 0.82, ry * 0.82);
    cairo_set_line_width(cr, std::max(0.6, 0.008 * box.u));
    cairo_stroke(cr);
    // An eight-pointed star.
    constexpr int kPoints = 16;
    for (int i = 0; i < kPoints; ++i) {
        const double a = 2 * std::numbers::pi * i / kPoints - std::numbers::pi / 2;
        const double k = i % 2 ? 0.3 : 0.7;
        const double x = cx + k * rx * std::cos(a), y = cy + k * ry * std::sin(a);
        if (i == 0) {
            cairo_move_to(cr, x, y);
        } else {
            cairo_line_to(cr, x, y);
        }
    }
    cairo_close_path(cr);
    ink(cr, kLight);
    cairo_fill(cr);
    ellipsePath(cr, cx, cy, 0.06 * box.u, 0.06 * box.u);
    ink(cr, kBlue);
    cairo_fill(cr);
}

}  // namespace

engine::Image paintCardBack(int w, int h) {
    CairoCanvas canvas(w, h);
    cairo_t* cr = canvas.cr();
    const CardBox box(w, h);
    paintFaceBase(canvas, box);
    const double m = 0.055 * box.u, r = 0.045 * box.u;
    canvas.roundedRect(m, m, box.w - 2 * m, box.h - 2 * m, r);
    ink(cr, kBlue);
    cairo_fill_preserve(cr);
    cairo_save(cr);
    cairo_clip(cr);
    drawLattice(cr, box);
    cairo_restore(cr);
    const double f = m + 0.035 * box.u;
    canvas.roundedRect(f, f, box.w - 2 * f, box.h - 2 * f, r * 0.6);
    ink(cr, kLight);
    cairo_set_line_width(cr, std::max(0.8, 0.012 * box.u));
    cairo_stroke(cr);
    drawMedallion(cr, box);
    return canvas.finish();
}

}  // namespace art
