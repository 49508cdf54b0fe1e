#pragma once

#include <cairo.h>

#include <functional>
#include <memory>

namespace art {

// Something drawn centred on the origin, one unit tall and `aspect` units wide.
struct Symbol {
    double aspect = 1;
    std::function<void(cairo_t*)> draw;
};

// Draws `s` centred at (x, y), `height` pixels tall, turned by `angle` radians.
void drawSymbol(cairo_t* cr, const Symbol& s, double x, double y, double height, double angle = 0);

// `s` with its colours turned to the hue and saturation of `rgb`, keeping their lightness: a
// picture of several colours reads as one colour and keeps its shading.
Symbol hued(const Symbol& s, unsigned rgb);

// A symbol painted once into a small surface of its own and copied wherever it is needed:
// symbols of many parts cost far more to rasterise than to copy.
class SymbolStamp {
  public:
    SymbolStamp(const Symbol& s, double height);
    // Lays a copy centred on (x, y), snapped to whole pixels so the copy stays sharp.
    void put(cairo_t* cr, double x, double y) const;

  private:
    struct SurfaceDeleter {
        void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
    };
    int w_, h_;
    std::unique_ptr<cairo_surface_t, SurfaceDeleter> surface_;
};

// Sets the source to the colour 0xRRGGBB.
void ink(cairo_t* cr, unsigned rgb, double alpha = 1);

// Adds a quadratic curve from the current point (cairo only has cubic ones).
void quadTo(cairo_t* cr, double cx, double cy, double x, double y);

// Fills the current path with `fill` and outlines it with `line`, keeping nothing.
void fillAndStroke(cairo_t* cr, unsigned fill, unsigned line, double lineWidth);

// Strokes the current path wide in `line`, then narrower in `fill` over it: a limb or staff with
// an outline. Keeps nothing.
void outlinedStroke(cairo_t* cr, unsigned line, double lineWidth, unsigned fill, double fillWidth);

// Adds an ellipse centred at (x, y) with radii rx and ry.
void ellipsePath(cairo_t* cr, double x, double y, double rx, double ry);

// Fills a disc of radius r at (x, y) with `rgb`.
void dot(cairo_t* cr, double x, double y, double r, unsigned rgb);

}  // namespace art
