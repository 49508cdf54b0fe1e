#include "art/SpiderArt.h"

#include <algorithm>

#include "art/CairoCanvas.h"
#include "engine/render/PictureBank.h"

namespace art {
namespace {

// A see-through card outline on the felt; `fill` is the white of its inside.
engine::Image outline(int w, int h, float fill, float line) {
    CairoCanvas c(w, h);
    cairo_t* cr = c.cr();
    const double lw = std::max(1.5, w * 0.035);
    c.roundedRect(lw / 2, lw / 2, w - lw, h - lw, w * 0.08);
    c.color(engine::Color::rgb(0xffffff, fill));
    cairo_fill_preserve(cr);
    c.color(engine::Color::rgb(0xffffff, line));
    cairo_set_line_width(cr, lw);
    cairo_stroke(cr);
    return c.finish();
}

}  // namespace

void addSpiderPictures(engine::PictureBank& bank) {
    bank.add("slot_spider", [](int w, int h) { return outline(w, h, 0.10f, 0.5f); });
    bank.add("slot_spider_suit", [](int w, int h) { return outline(w, h, 0.05f, 0.25f); });
}

}  // namespace art
