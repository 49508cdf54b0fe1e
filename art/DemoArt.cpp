/*
 * Registers the pictures of a demo screen as small painters that the bank can call with a width
 * and height. The felt is delegated to feltPicture; the others open a canvas, lay one path, colour
 * it and return the finished image. Sizes are shares of the picture, with minimum line widths that
 * keep outlines visible when it is small.
 */
#include "art/DemoArt.h"

#include <numbers>

#include "art/CairoCanvas.h"
#include "art/Felt.h"
#include "engine/render/PictureBank.h"

namespace art {

using engine::Color;
using engine::Image;

void addDemoPictures(engine::PictureBank& bank) {
    bank.add("demo_felt", [](int w, int h) {
        return feltPicture(w, h, Color::rgb(0x22854c), Color::rgb(0x0a4527));
    });
    bank.add("demo_tile", [](int w, int h) {
        CairoCanvas c(w, h);
        const double r = std::min(w, h) * 0.12, lw = std::max(1.0, std::min(w, h) * 0.03);
        c.roundedRect(lw / 2, lw / 2, w - lw, h - lw, r);
        c.color(Color::rgb(0xfdfbf5));
        // The path is preserved so the same outline can be stroked over the fill.
        cairo_fill_preserve(c.cr());
        c.color(Color::rgb(0x8a8a8a));
        cairo_set_line_width(c.cr(), lw);
        cairo_stroke(c.cr());
        return c.finish();
    });
    bank.add("demo_target", [](int w, int h) {
        CairoCanvas c(w, h);
        const double lw = std::max(2.0, std::min(w, h) * 0.04);
        c.roundedRect(lw, lw, w - 2 * lw, h - 2 * lw, std::min(w, h) * 0.12);
        c.color(Color::rgb(0xffffff, 0.12f));
        cairo_fill_preserve(c.cr());
        // Dashes scale with the line: at 100 by 100, lw is 4, giving strokes of 12 and gaps of 8.
        const double dash[] = {lw * 3, lw * 2};
        cairo_set_dash(c.cr(), dash, 2, 0);
        cairo_set_line_width(c.cr(), lw);
        c.color(Color::rgb(0xffffff, 0.8f));
        cairo_stroke(c.cr());
        return c.finish();
    });
    bank.add("demo_button", [](int w, int h) {
        CairoCanvas c(w, h);
        // A radius of half the height turns the short ends into half circles when the button is
        // wider than tall.
        c.roundedRect(0, 0, w, h, h * 0.5);
        c.color(Color::rgb(0xf2c14e));
        cairo_fill(c.cr());
        return c.finish();
    });
    bank.add("demo_disc", [](int w, int h) {
        CairoCanvas c(w, h);
        cairo_arc(c.cr(), w / 2.0, h / 2.0, std::min(w, h) / 2.0 - 1, 0, 2 * std::numbers::pi);
        c.color(Color::white());
        cairo_fill(c.cr());
        return c.finish();
    });
}

}  // namespace art
