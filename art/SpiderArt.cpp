/*
 * Paints the Spider table's own pictures with Cairo: see-through pile outlines, mode cards and a
 * dark pill button. addSpiderPictures gives the bank one painter per name; a painter receives the
 * size in pixels, draws on a canvas of its own and returns what finish() yields, so painters share
 * no state. The step from mode 0, 1, 2 to 1, 2, 4 suits stands both in spiderModeName and in the
 * registering loop, and the two must agree or a name would show the wrong card.
 */
#include "art/SpiderArt.h"

#include <algorithm>

#include "art/CairoCanvas.h"
#include "art/Drawing.h"
#include "art/SuitShapes.h"
#include "engine/render/PictureBank.h"

namespace art {
namespace {

// A see-through card outline on the felt; `fill` is the white of its inside.
engine::Image outline(int w, int h, float fill, float line) {
    CairoCanvas c(w, h);
    cairo_t* cr = c.cr();
    const double lw = std::max(1.5, w * 0.035);
    // A stroke lies half on each side of its path, so the path is inset by lw / 2. At w = 100 the
    // line is 3.5 wide, the path starts at 1.75 and the rim just touches the edge.
    c.roundedRect(lw / 2, lw / 2, w - lw, h - lw, w * 0.08);
    c.color(engine::Color::rgb(0xffffff, fill));
    cairo_fill_preserve(cr);
    c.color(engine::Color::rgb(0xffffff, line));
    cairo_set_line_width(cr, lw);
    cairo_stroke(cr);
    return c.finish();
}

// A white card with the suits of a mode: one, two or four symbols.
engine::Image modePicture(int w, int h, int suits) {
    CairoCanvas c(w, h);
    cairo_t* cr = c.cr();
    const double s = std::min(w, h), cw = s * 0.62, ch = s * 0.86;
    const double x0 = (w - cw) / 2, y0 = (h - ch) / 2;
    c.roundedRect(x0, y0, cw, ch, cw * 0.1);
    ink(cr, 0xfdfbf5);
    cairo_fill_preserve(cr);
    ink(cr, 0x1a1a1f, 0.35);
    cairo_set_line_width(cr, std::max(1.0, s * 0.02));
    cairo_stroke(cr);
    const int pals[3][4] = {{4}, {3, 4}, {1, 2, 3, 4}};
    // Any count but 1 or 2 takes the last row, which holds four suits, so `suits` must not exceed
    // 4.
    const int row = suits == 1 ? 0 : suits == 2 ? 1 : 2;
    const double size = suits == 4 ? ch * 0.26 : ch * 0.34;
    for (int i = 0; i < suits; ++i) {
        const int pal = pals[row][i];
        // Four suits form a two by two grid: i % 2 picks the column, i / 2 the row, so i = 2 lands
        // lower left. One or two suits stay on the middle line.
        const double cx = suits == 4 ? x0 + cw * (i % 2 ? 0.7 : 0.3) : x0 + cw / 2;
        const double cy = suits == 1   ? y0 + ch / 2
                          : suits == 2 ? y0 + ch * (i ? 0.7 : 0.3)
                                       : y0 + ch * (i / 2 ? 0.7 : 0.3);
        drawSymbol(cr, pokerSuitSymbol(pal, pokerInk(pal)), cx, cy, size);
    }
    return c.finish();
}

// A quiet button: a dark pill with a light rim.
engine::Image plainButton(int w, int h) {
    CairoCanvas c(w, h);
    cairo_t* cr = c.cr();
    const double lw = std::max(1.5, h * 0.05);
    c.roundedRect(lw / 2, lw / 2, w - lw, h - lw, (h - lw) / 2);
    ink(cr, 0x0b2f1c, 0.55);
    cairo_fill_preserve(cr);
    ink(cr, 0xfdfbf5, 0.6);
    cairo_set_line_width(cr, lw);
    cairo_stroke(cr);
    return c.finish();
}

}  // namespace

std::string spiderModeName(int mode) {
    return "mode_spider_" + std::to_string(mode == 0 ? 1 : mode == 1 ? 2 : 4);
}

void addSpiderPictures(engine::PictureBank& bank) {
    bank.add("slot_spider", [](int w, int h) { return outline(w, h, 0.10f, 0.5f); });
    bank.add("slot_spider_suit", [](int w, int h) { return outline(w, h, 0.05f, 0.25f); });
    bank.add("button_plain", plainButton);
    for (int mode = 0; mode <= 2; ++mode) {
        const int suits = mode == 0 ? 1 : mode == 1 ? 2 : 4;
        // `suits` is captured by value, so each painter keeps its own count after the loop has
        // moved on.
        bank.add(spiderModeName(mode), [suits](int w, int h) { return modePicture(w, h, suits); });
    }
}

}  // namespace art
