#include "art/LanguageArt.h"

#include <algorithm>

#include "art/CairoCanvas.h"
#include "art/Flags.h"
#include "engine/render/PictureBank.h"

namespace art {

using engine::Color;

namespace {
// White, so that a button's state colour shows as it is, with a faint rim.
engine::Image plate(int w, int h) {
    CairoCanvas c(w, h);
    cairo_t* cr = c.cr();
    const double lw = std::max(1.5, std::min(w, h) * 0.03);
    c.roundedRect(lw / 2, lw / 2, w - lw, h - lw, std::min(w, h) * 0.25);
    c.color(Color::white());
    cairo_fill_preserve(cr);
    c.color(Color::rgb(0x000000, 0.18f));
    cairo_set_line_width(cr, lw);
    cairo_stroke(cr);
    return c.finish();
}
}  // namespace

void addLanguagePictures(engine::PictureBank& bank) {
    addFlagPictures(bank);
    bank.add("language_plate", plate);
}

}  // namespace art
