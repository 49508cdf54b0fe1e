#include "art/WindowIcon.h"

#include <numbers>

#include "art/CairoCanvas.h"
#include "art/Drawing.h"
#include "art/SuitShapes.h"

namespace art {

namespace {
// One card of the fan, in the 128-unit square of the icon: centre, turn, suit.
struct FanCard {
    double x, y, degrees;
    int pal;
};

void card(const CairoCanvas& canvas, const FanCard& c) {
    cairo_t* cr = canvas.cr();
    cairo_save(cr);
    cairo_translate(cr, c.x, c.y);
    cairo_rotate(cr, c.degrees * std::numbers::pi / 180);
    canvas.roundedRect(-20, -30, 40, 60, 5);
    fillAndStroke(cr, 0xfdfbf5, 0x3a3a3a, 1.5);
    drawSymbol(cr, pokerSuitSymbol(c.pal, pokerInk(c.pal)), -9, -15, 16);
    cairo_restore(cr);
}
}  // namespace

engine::Image paintWindowIcon(int size) {
    CairoCanvas canvas(size, size);
    cairo_t* cr = canvas.cr();
    cairo_scale(cr, size / 128.0, size / 128.0);
    canvas.roundedRect(4, 4, 120, 120, 22);
    ink(cr, 0x1d6b38);
    cairo_fill(cr);
    canvas.roundedRect(10, 10, 108, 108, 17);
    ink(cr, 0x26813f);
    cairo_fill(cr);
    card(canvas, {42.1, 67.1, -26, 4});
    card(canvas, {64.0, 62.0, 0, 3});
    const FanCard front{85.9, 67.1, 26, 2};
    card(canvas, front);
    // The front card shows its heart large in the middle too.
    cairo_save(cr);
    cairo_translate(cr, front.x, front.y);
    cairo_rotate(cr, front.degrees * std::numbers::pi / 180);
    drawSymbol(cr, pokerSuitSymbol(2, pokerInk(2)), 0, 4, 24);
    cairo_restore(cr);
    return canvas.finish();
}

}  // namespace art
