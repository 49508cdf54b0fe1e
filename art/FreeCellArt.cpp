#include "art/FreeCellArt.h"

#include <numbers>

#include "art/CairoCanvas.h"
#include "art/CardArt.h"
#include "art/CardFace.h"
#include "art/CardSlots.h"
#include "art/Drawing.h"
#include "engine/render/PictureBank.h"

namespace art {

namespace {
// A free cell shows a faint ring, so it reads as a place to park a card, not a foundation.
engine::Image paintFreeCellSlot(int w, int h) {
    CairoCanvas canvas(w, h);
    const CardBox box(w, h);
    drawSlotFrame(canvas, box);
    cairo_t* cr = canvas.cr();
    cairo_set_line_width(cr, 0.05 * box.u);
    ink(cr, 0xffffff, 0.4);
    cairo_arc(cr, box.w / 2, box.h / 2, 0.26 * box.u, 0, 2 * std::numbers::pi);
    cairo_stroke(cr);
    return canvas.finish();
}

engine::Image paintCascadeSlot(int w, int h) {
    CairoCanvas canvas(w, h);
    drawSlotFrame(canvas, CardBox(w, h));
    return canvas.finish();
}
}  // namespace

int freeCellPokerSuit(int pal) {
    // Poker suits: 1 clubs, 2 hearts, 3 spades, 4 diamonds.
    return pal == 3 ? 4 : pal == 4 ? 3 : pal;
}

std::string freeCellFaceName(int numero, int pal) {
    return pokerFaceName(numero, freeCellPokerSuit(pal));
}

std::string freeCellAceSlotName(int pal) {
    return pokerAceSlotName(freeCellPokerSuit(pal));
}

std::string freeCellSlotName() {
    return "slot_freecell";
}

std::string cascadeSlotName() {
    return "slot_cascade";
}

void addFreeCellPictures(engine::PictureBank& bank) {
    bank.add(freeCellSlotName(), paintFreeCellSlot);
    bank.add(cascadeSlotName(), paintCascadeSlot);
}

}  // namespace art
