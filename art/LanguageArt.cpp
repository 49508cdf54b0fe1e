#include "art/LanguageArt.h"

#include <algorithm>

#include "art/CairoCanvas.h"
#include "art/Flags.h"
#include "engine/render/PictureBank.h"

namespace art {

using engine::Color;

namespace {
// A rounded rectangle filled with `fill` inside a rim of `rim`.
engine::Image rounded(int w, int h, Color fill, Color rim, double radiusShare, double rimShare) {
    CairoCanvas c(w, h);
    cairo_t* cr = c.cr();
    const double lw = std::max(1.5, std::min(w, h) * rimShare);
    c.roundedRect(lw / 2, lw / 2, w - lw, h - lw, std::min(w, h) * radiusShare);
    c.color(fill);
    cairo_fill_preserve(cr);
    c.color(rim);
    cairo_set_line_width(cr, lw);
    cairo_stroke(cr);
    return c.finish();
}
}  // namespace

void addLanguagePictures(engine::PictureBank& bank) {
    addFlagPictures(bank);
    // White, so that a button's state colour shows as it is.
    bank.add("language_plate", [](int w, int h) {
        return rounded(w, h, Color::white(), Color::rgb(0x000000, 0.18f), 0.25, 0.03);
    });
    bank.add("language_panel", [](int w, int h) {
        return rounded(w, h, Color::rgb(0x14402a), Color::rgb(0xfdfbf5, 0.6f), 0.04, 0.008);
    });
    bank.addSolid("dialog_shade", Color::rgb(0x000000, 0.55f));
}

}  // namespace art
