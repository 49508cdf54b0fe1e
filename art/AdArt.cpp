#include "art/AdArt.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>

#include "art/CairoCanvas.h"
#include "art/Felt.h"
#include "engine/render/PictureBank.h"

namespace art {

using engine::Color;

namespace {
constexpr double kPi = std::numbers::pi;

// Each game's colours: a deep ground, a lighter glow and a gold trim.
struct Palette {
    unsigned deep, glow, trim;
};
constexpr Palette kPalettes[kAdvertisedGames] = {
    {0x0d4f2c, 0x2f8f57, 0xf2c14e},  // Klondike: the table's green
    {0x0f2f5c, 0x3a6fb0, 0xf2c14e},  // FreeCell: night blue
    {0x3d1248, 0x8a3a8f, 0xf2c14e},  // Spider: plum
};

void rgb(cairo_t* cr, unsigned c, double a = 1) {
    cairo_set_source_rgba(cr, ((c >> 16) & 0xff) / 255.0, ((c >> 8) & 0xff) / 255.0,
                          (c & 0xff) / 255.0, a);
}

// A rounded panel lit from its upper middle, with a trim line and faint card-suit confetti.
// The glow is the felt's per-pixel ramp: a cairo gradient over a full-screen panel costs a
// dropped frame when the first advertisement shows.
engine::Image panel(int w, int h, const Palette& p, double radiusShare) {
    CairoCanvas c(w, h);
    cairo_t* cr = c.cr();
    const engine::Image glow = feltPicture(w, h, Color::rgb(p.glow), Color::rgb(p.deep));
    cairo_surface_t* surface = c.surface();
    cairo_surface_flush(surface);
    // Opaque pixels read the same premultiplied or not.
    unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < h; ++y)
        std::memcpy(data + static_cast<std::ptrdiff_t>(y) * stride,
                    &glow.pixels[static_cast<std::size_t>(y) * w], static_cast<std::size_t>(w) * 4);
    cairo_surface_mark_dirty(surface);
    const double s = std::min(w, h);
    const double r = s * radiusShare, lw = std::max(1.5, s * 0.012);
    // Keep what lies inside the rounded outline.
    c.roundedRect(lw, lw, w - 2 * lw, h - 2 * lw, r);
    cairo_save(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_DEST_IN);
    cairo_set_source_rgba(cr, 0, 0, 0, 1);
    cairo_fill_preserve(cr);
    cairo_restore(cr);
    rgb(cr, p.trim, 0.9);
    cairo_set_line_width(cr, lw * 2);
    cairo_stroke(cr);
    // Faint pips scattered in a fixed pattern, so every painting looks the same.
    rgb(cr, 0xffffff, 0.06);
    for (int i = 0; i < 14; ++i) {
        const double x = w * std::fmod(0.13 + i * 0.381966, 1.0);
        const double y = h * std::fmod(0.21 + i * 0.618034, 1.0);
        const double d = s * (0.03 + 0.02 * (i % 3));
        cairo_move_to(cr, x, y - d);
        cairo_line_to(cr, x + d * 0.7, y);
        cairo_line_to(cr, x, y + d);
        cairo_line_to(cr, x - d * 0.7, y);
        cairo_close_path(cr);
        cairo_fill(cr);
    }
    return c.finish();
}

engine::Image closeButton(int w, int h) {
    CairoCanvas c(w, h);
    cairo_t* cr = c.cr();
    const double s = std::min(w, h);
    cairo_translate(cr, (w - s) / 2, (h - s) / 2);
    cairo_arc(cr, s / 2, s / 2, s * 0.46, 0, 2 * kPi);
    rgb(cr, 0x000000, 0.55);
    cairo_fill_preserve(cr);
    rgb(cr, 0xfdfbf5, 0.9);
    cairo_set_line_width(cr, s * 0.05);
    cairo_stroke(cr);
    cairo_set_line_width(cr, s * 0.09);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(cr, s * 0.34, s * 0.34);
    cairo_line_to(cr, s * 0.66, s * 0.66);
    cairo_move_to(cr, s * 0.66, s * 0.34);
    cairo_line_to(cr, s * 0.34, s * 0.66);
    cairo_stroke(cr);
    return c.finish();
}

engine::Image countdownRing(int w, int h) {
    CairoCanvas c(w, h);
    cairo_t* cr = c.cr();
    const double s = std::min(w, h);
    cairo_translate(cr, (w - s) / 2, (h - s) / 2);
    cairo_arc(cr, s / 2, s / 2, s * 0.44, 0, 2 * kPi);
    rgb(cr, 0x000000, 0.45);
    cairo_fill_preserve(cr);
    rgb(cr, 0xf2c14e);
    cairo_set_line_width(cr, s * 0.07);
    cairo_stroke(cr);
    return c.finish();
}

// An empty card place: a faint rounded outline.
engine::Image emptySlot(int w, int h) {
    CairoCanvas c(w, h);
    const double lw = std::max(1.0, w * 0.035);
    c.roundedRect(lw, lw, w - 2 * lw, h - 2 * lw, w * 0.08);
    c.color(Color::rgb(0x000000, 0.22f));
    cairo_fill_preserve(c.cr());
    c.color(Color::rgb(0xffffff, 0.5f));
    cairo_set_line_width(c.cr(), lw);
    cairo_stroke(c.cr());
    return c.finish();
}

engine::Image lightPill(int w, int h) {
    CairoCanvas c(w, h);
    const double lw = std::max(1.0, std::min(w, h) * 0.05);
    c.roundedRect(lw, lw, w - 2 * lw, h - 2 * lw, std::min(w, h) * 0.5 - lw);
    c.color(Color::rgb(0xfdfbf5, 0.92f));
    cairo_fill_preserve(c.cr());
    c.color(Color::rgb(0x3b2a00, 0.6f));
    cairo_set_line_width(c.cr(), lw);
    cairo_stroke(c.cr());
    return c.finish();
}
}  // namespace

std::string adPanelName(int game) {
    return "ad_panel_" + std::to_string(game);
}

std::string adBannerName(int game) {
    return "ad_banner_" + std::to_string(game);
}

void addAdPictures(engine::PictureBank& bank) {
    bank.addSolid("ad_backdrop", Color::rgb(0x05080a, 0.88f));
    for (int g = 0; g < kAdvertisedGames; ++g) {
        const Palette p = kPalettes[g];
        bank.add(adPanelName(g), [p](int w, int h) { return panel(w, h, p, 0.06); });
        bank.add(adBannerName(g), [p](int w, int h) { return panel(w, h, p, 0.25); });
    }
    bank.add("ad_close", closeButton);
    bank.add("ad_countdown", countdownRing);
    bank.add("ad_button", lightPill);
    bank.add("ad_slot", emptySlot);
}

}  // namespace art
