/*
 * Paints a whole poker card face on a fresh canvas and returns it as an image. The face base goes
 * down first, then the corner indices, then one centre picked by the number and the look: a large
 * rank and suit, a lone ace, a pip layout or a court figure. The pip tables hold fractions of a
 * pip area, so they do not depend on the card's size. One ink is shared by the rank, the suit and
 * the court's frame.
 */
#include "art/PokerFaces.h"

#include <array>
#include <span>
#include <string>

#include "art/CairoCanvas.h"
#include "art/CardFace.h"
#include "art/PokerCourts.h"
#include "art/SuitShapes.h"

namespace art {
namespace {

constexpr double L = 0, M = 0.5, R = 1;

// Pip places of 2 to 10 as on a real deck: pips in the lower half stand upside down.
constexpr Pip k2[] = {{M, 0, false}, {M, 1, true}};
constexpr Pip k3[] = {{M, 0, false}, {M, 0.5, false}, {M, 1, true}};
constexpr Pip k4[] = {{L, 0, false}, {R, 0, false}, {L, 1, true}, {R, 1, true}};
constexpr Pip k5[] = {{L, 0, false}, {R, 0, false}, {M, 0.5, false}, {L, 1, true}, {R, 1, true}};
constexpr Pip k6[] = {{L, 0, false},   {R, 0, false}, {L, 0.5, false},
                      {R, 0.5, false}, {L, 1, true},  {R, 1, true}};
constexpr Pip k7[] = {{L, 0, false},   {R, 0, false}, {M, 0.25, false}, {L, 0.5, false},
                      {R, 0.5, false}, {L, 1, true},  {R, 1, true}};
constexpr Pip k8[] = {{L, 0, false},   {R, 0, false},   {M, 0.25, false}, {L, 0.5, false},
                      {R, 0.5, false}, {M, 0.75, true}, {L, 1, true},     {R, 1, true}};
constexpr Pip k9[] = {{L, 0, false},       {R, 0, false},   {L, 1.0 / 3, false},
                      {R, 1.0 / 3, false}, {M, 0.5, false}, {L, 2.0 / 3, true},
                      {R, 2.0 / 3, true},  {L, 1, true},    {R, 1, true}};
// Each middle pip sits halfway between two side rows: 1/6 lies between 0 and 1/3, and 5/6 between
// 2/3 and 1.
constexpr Pip k10[] = {{L, 0, false},       {R, 0, false},       {M, 1.0 / 6, false},
                       {L, 1.0 / 3, false}, {R, 1.0 / 3, false}, {L, 2.0 / 3, true},
                       {R, 2.0 / 3, true},  {M, 5.0 / 6, true},  {L, 1, true},
                       {R, 1, true}};

std::span<const Pip> pipsOf(int numero) {
    static constexpr std::array<std::span<const Pip>, 9> layouts = {k2, k3, k4, k5, k6,
                                                                    k7, k8, k9, k10};
    // Valid only for 2 to 10, as the index is not checked: 7 reads entry 5, which is k7, while an
    // ace would wrap round to a huge index.
    return layouts[static_cast<std::size_t>(numero - 2)];
}

std::string rankText(int numero) {
    switch (numero) {
        case 1:
            return "A";
        case 11:
            return "J";
        case 12:
            return "Q";
        case 13:
            return "K";
        default:
            return std::to_string(numero);
    }
}

}  // namespace

engine::Image paintPokerFace(int w, int h, const RankFont& font, int numero, int pal,
                             const CardLook& look) {
    CairoCanvas canvas(w, h);
    cairo_t* cr = canvas.cr();
    const CardBox box(w, h);
    paintFaceBase(canvas, box);
    const unsigned rgb = pokerInk(pal, look);
    const Symbol suit = pokerSuitSymbol(pal, rgb);
    drawCornerIndices(cr, box, font, rankText(numero), rgb, suit, 0.95, look.largeIndices);
    const double cx = box.w / 2, cy = box.h / 2;
    // Tested before the ace, so the large look also replaces the big single suit; 11 to 13 fall
    // through to the court figure under either look.
    if (look.largeIndices && numero <= 10) {
        drawLargeCentre(cr, box, font, rankText(numero), rgb, suit);
    } else if (numero == 1) {
        // The ace of spades is traditionally the grand one.
        drawSymbol(cr, suit, cx, cy, (pal == 3 ? 0.44 : 0.34) * box.hs);
    } else if (numero <= 10) {
        const double pipHeight = 0.135 * box.hs;
        const double spanX = 0.38 * box.u, spanY = 0.51 * box.hs;
        // Half a span is taken off each way to centre the area, so a pip at (0.5, 0.5) falls on
        // the middle of the card.
        drawPips(cr, suit, pipsOf(numero), {cx - spanX / 2, cy - spanY / 2, spanX, spanY},
                 pipHeight);
    } else {
        drawPokerCourt(cr, box, numero, pal, rgb);
    }
    return canvas.finish();
}

}  // namespace art
