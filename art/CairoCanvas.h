#pragma once

#include <cairo.h>

#include <memory>

#include "engine/Math.h"
#include "engine/Pixels.h"

namespace art {

// A cairo drawing surface of w by h pixels that yields an engine picture.
class CairoCanvas {
  public:
    CairoCanvas(int w, int h);
    cairo_t* cr() const { return cr_.get(); }
    cairo_surface_t* surface() const { return surface_.get(); }
    int width() const { return w_; }
    int height() const { return h_; }
    // Sets the source colour.
    void color(engine::Color c) const;
    // Adds a rounded rectangle path.
    void roundedRect(double x, double y, double w, double h, double r) const;
    // The picture drawn so far, with straight alpha.
    engine::Image finish();

  private:
    struct SurfaceDeleter {
        void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
    };
    struct ContextDeleter {
        void operator()(cairo_t* c) const { cairo_destroy(c); }
    };
    int w_, h_;
    std::unique_ptr<cairo_surface_t, SurfaceDeleter> surface_;
    std::unique_ptr<cairo_t, ContextDeleter> cr_;
};

}  // namespace art
