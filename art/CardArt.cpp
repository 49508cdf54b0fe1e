/*
 * Ties card names to the code that paints them. Small name functions build one string per picture,
 * and the registering function hands the bank a painter under each of those names instead of a
 * finished image. A painter takes only a width and height, so suit, number, look and font travel
 * inside it as captures.
 */
#include "art/CardArt.h"

#include <cstdio>
#include <memory>

#include "art/CardBack.h"
#include "art/CardSlots.h"
#include "art/PokerFaces.h"
#include "art/SpanishFaces.h"
#include "engine/render/PictureBank.h"

namespace art {
namespace {

// Pads the number to two digits, so the ace of poker suit 3 gives "poker_01_3". The longest card
// name, such as "spanish_12_4", has 12 characters and fits the buffer easily.
std::string faceName(const char* deck, int numero, int pal) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%s_%02d_%d", deck, numero, pal);
    return buf;
}

}  // namespace

std::string pokerFaceName(int numero, int pal) {
    return faceName("poker", numero, pal);
}
std::string spanishFaceName(int numero, int pal) {
    return faceName("spanish", numero, pal);
}
std::string backName() {
    return "back";
}
std::string pokerAceSlotName(int pal) {
    return "slot_poker_ace_" + std::to_string(pal);
}
std::string spanishAceSlotName(int pal) {
    return "slot_spanish_ace_" + std::to_string(pal);
}
std::string pokerKingSlotName() {
    return "slot_poker_king";
}
std::string spanishKingSlotName() {
    return "slot_spanish_king";
}

// Registers 4 * (13 + 12 + 2) + 3 = 111 names. Painters copy `look` because the default argument
// is a temporary that dies with the call.
void addCardPictures(engine::PictureBank& bank, const CardLook& look) {
    // One font for every painter, alive as long as the bank keeps any of them.
    const auto font = std::make_shared<const RankFont>();
    // Accompanies only pictures whose painter takes the look; the back and king slots go without
    // it.
    const std::string tag = look.tag();
    for (int pal = 1; pal <= 4; ++pal) {
        for (int numero = 1; numero <= 13; ++numero) {
            bank.add(
                pokerFaceName(numero, pal),
                [font, numero, pal, look](int w, int h) {
                    return paintPokerFace(w, h, *font, numero, pal, look);
                },
                tag);
        }
        for (int numero = 1; numero <= 12; ++numero) {
            bank.add(
                spanishFaceName(numero, pal),
                [font, numero, pal, look](int w, int h) {
                    return paintSpanishFace(w, h, *font, numero, pal, look);
                },
                tag);
        }
        bank.add(
            pokerAceSlotName(pal),
            [pal, look](int w, int h) { return paintPokerAceSlot(w, h, pal, look); }, tag);
        bank.add(
            spanishAceSlotName(pal),
            [pal, look](int w, int h) { return paintSpanishAceSlot(w, h, pal, look); }, tag);
    }
    bank.add(backName(), paintCardBack);
    bank.add(pokerKingSlotName(), [font](int w, int h) { return paintPokerKingSlot(w, h, *font); });
    bank.add(spanishKingSlotName(), paintSpanishKingSlot);
}

}  // namespace art
