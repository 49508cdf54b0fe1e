/*
 * Turns a wanted capital height into a cairo font size for one bold face. The constructor opens
 * the face, measures an H on a throwaway surface and keeps its height per em, which select divides
 * by from then on. The constructor calls select itself, so face and options must be ready first.
 */
#include "art/RankFont.h"

#include <cairo-ft.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>

#include "engine/render/FontLibrary.h"

namespace art {
namespace {

cairo_font_face_t* openFace() {
    const std::vector<engine::FontFile> bold = engine::findFallbackFonts().bold;
    if (bold.empty()) {
        return cairo_toy_font_face_create("DejaVu Sans", CAIRO_FONT_SLANT_NORMAL,
                                          CAIRO_FONT_WEIGHT_BOLD);
    }
    const auto dejaVu = std::find_if(bold.begin(), bold.end(), [](const engine::FontFile& f) {
        return f.path.filename() == "DejaVuSans-Bold.ttf";
    });
    // The early return above guarantees at least one entry, so front() is valid when no file has
    // the preferred name.
    const engine::FontFile& file = dejaVu != bold.end() ? *dejaVu : bold.front();
    // A pattern naming the file is used as it is, never matched against the system's fonts.
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FILE, reinterpret_cast<const FcChar8*>(file.path.c_str()));
    FcPatternAddInteger(pattern, FC_INDEX, file.faceIndex);
    cairo_font_face_t* face = cairo_ft_font_face_create_for_pattern(pattern);
    FcPatternDestroy(pattern);
    return face;
}

}  // namespace

RankFont::RankFont() : face_(openFace()), options_(cairo_font_options_create()) {
    // Glyphs get squeezed and placed by their ink, so metrics must not snap to whole pixels.
    cairo_font_options_set_hint_metrics(options_.get(), CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_hint_style(options_.get(), CAIRO_HINT_STYLE_SLIGHT);
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1);
    cairo_t* cr = cairo_create(surface);
    // capPerEm_ still holds its initial 0.73 here, so select asks for 73 / 0.73 = 100 units per
    // em, which is why the measured height is divided by 100.
    select(cr, 0.73 * 100);
    cairo_text_extents_t h;
    cairo_text_extents(cr, "H", &h);
    // An H without ink keeps the default, so select never divides by zero.
    if (h.height > 0) capPerEm_ = h.height / 100;
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
}

void RankFont::select(cairo_t* cr, double capHeight) const {
    cairo_set_font_face(cr, face_.get());
    cairo_set_font_options(cr, options_.get());
    cairo_set_font_size(cr, capHeight / capPerEm_);
}

}  // namespace art
