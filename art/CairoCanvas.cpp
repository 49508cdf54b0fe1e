/*
 * Draws on a cairo image surface and converts the result into an engine picture. A painter builds
 * paths here or through cr(), then fills or strokes them. finish() comes last and copies the
 * pixels out.
 */
#include "art/CairoCanvas.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace art {

CairoCanvas::CairoCanvas(int w, int h)
    : w_(w),
      h_(h),
      surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h)),
      cr_(cairo_create(surface_.get())) {}

void CairoCanvas::color(engine::Color c) const {
    cairo_set_source_rgba(cr(), c.r, c.g, c.b, c.a);
}

void CairoCanvas::roundedRect(double x, double y, double w, double h, double r) const {
    constexpr double pi = std::numbers::pi;
    // Without a new sub-path, cairo would draw a line from any earlier point to the first arc. It
    // also joins the four clockwise arcs with the straight sides.
    cairo_new_sub_path(cr());
    cairo_arc(cr(), x + w - r, y + r, r, -pi / 2, 0);
    cairo_arc(cr(), x + w - r, y + h - r, r, 0, pi / 2);
    cairo_arc(cr(), x + r, y + h - r, r, pi / 2, pi);
    cairo_arc(cr(), x + r, y + r, r, pi, 3 * pi / 2);
    cairo_close_path(cr());
}

engine::Image CairoCanvas::finish() {
    cairo_surface_flush(surface_.get());
    engine::Image img(w_, h_);
    const auto* data = cairo_image_surface_get_data(surface_.get());
    const int stride = cairo_image_surface_get_stride(surface_.get());
    for (int y = 0; y < h_; ++y) {
        const auto* row =
            reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
        for (int x = 0; x < w_; ++x) {
            const std::uint32_t p = row[x];
            const std::uint32_t a = p >> 24;
            // Opaque pixels are the same in both forms; catching alpha 0 here also avoids a
            // division by zero below.
            if (a == 0 || a == 255) {
                img.at(x, y) = a == 0 ? 0 : p;
                continue;
            }
            // Cairo keeps premultiplied colour; our pictures are straight.
            auto un = [a](std::uint32_t c) {
                // Rounds to nearest: alpha 128 with a stored 64 gives (16320 + 64) / 128 = 128.
                // The cap keeps a channel from spilling into its neighbour's byte.
                return std::min<std::uint32_t>(255, (c * 255 + a / 2) / a);
            };
            img.at(x, y) =
                a << 24 | un((p >> 16) & 0xff) << 16 | un((p >> 8) & 0xff) << 8 | un(p & 0xff);
        }
    }
    return img;
}

}  // namespace art
