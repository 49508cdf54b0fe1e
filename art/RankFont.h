#pragma once

#include <cairo.h>

#include <memory>

namespace art {

// The bold face every rank glyph is set in (DejaVu Sans Bold where installed), opened straight
// from its file: cairo's toy font API would leave global fontconfig state behind.
class RankFont {
  public:
    RankFont();
    // Makes this the font of `cr`, sized so capitals and digits are `capHeight` tall.
    void select(cairo_t* cr, double capHeight) const;

  private:
    struct FaceDeleter {
        void operator()(cairo_font_face_t* f) const { cairo_font_face_destroy(f); }
    };
    struct OptionsDeleter {
        void operator()(cairo_font_options_t* o) const { cairo_font_options_destroy(o); }
    };
    std::unique_ptr<cairo_font_face_t, FaceDeleter> face_;
    std::unique_ptr<cairo_font_options_t, OptionsDeleter> options_;
    double capPerEm_ = 0.73;
};

}  // namespace art
