#include "engine/render/TextFit.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// Rounding of the box to whole pixels.
constexpr float kSlack = 0.5f;
}  // namespace

float inkedHeight(const TextMetrics& m, int pixelSize) {
    if (m.lines <= 0) return 0;
    return static_cast<float>((m.lines - 1) * m.lineSkip + std::min(pixelSize, m.lineSkip));
}

bool fitsBox(const TextMetrics& m, int pixelSize, Vec2 box) {
    return !m.brokenWord && m.size.x <= box.x + kSlack &&
           inkedHeight(m, pixelSize) <= box.y + kSlack;
}

FittedText fitText(TextRasterizer& text, std::string_view utf8, TextStyle designed, Vec2 box) {
    FittedText fit{designed, {}};
    if (designed.wrapWidth > 0) fit.style.wrapWidth = std::max(1, static_cast<int>(box.x));
    fit.metrics = text.metrics(utf8, fit.style);
    if (box.x <= 0 || box.y <= 0) return fit;
    if (fitsBox(fit.metrics, fit.style.pixelSize, box)) return fit;
    if (designed.wrapWidth <= 0) {
        // One line grows with its size: jump by the overflow, then a pixel at a time for what
        // rounding leaves.
        while (!fitsBox(fit.metrics, fit.style.pixelSize, box) && fit.style.pixelSize > 1) {
            const int size = fit.style.pixelSize;
            float scale = 0.95f;
            if (fit.metrics.size.x > box.x) scale = std::min(scale, box.x / fit.metrics.size.x);
            const float inked = inkedHeight(fit.metrics, size);
            if (inked > box.y) scale = std::min(scale, box.y / inked);
            fit.style.pixelSize = std::clamp(static_cast<int>(size * scale), 1, size - 1);
            fit.metrics = text.metrics(utf8, fit.style);
        }
        return fit;
    }
    // Wrapped lines change where they break as the size falls: the largest size that fits, by
    // halving, opening few sizes of the fonts.
    int lo = 1, hi = designed.pixelSize - 1;
    TextStyle best = fit.style;
    best.pixelSize = 1;
    while (lo <= hi) {
        TextStyle trial = fit.style;
        trial.pixelSize = (lo + hi) / 2;
        if (fitsBox(text.metrics(utf8, trial), trial.pixelSize, box)) {
            best = trial;
            lo = trial.pixelSize + 1;
        } else {
            hi = trial.pixelSize - 1;
        }
    }
    fit.style = best;
    fit.metrics = text.metrics(utf8, best);
    return fit;
}

}  // namespace engine
