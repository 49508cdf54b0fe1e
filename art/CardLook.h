#pragma once

#include <string>

namespace art {

// How the card faces are painted: an input of every face and slot painter, so one painter
// serves every look.
struct CardLook {
    // Each suit in its own hue: poker clubs green, hearts red, spades black, diamonds blue; the
    // Spanish pictures take the hue of their suit's ink.
    bool fourColour = false;
    // The corner index as large as the strip a covered card leaves in sight, and on the number
    // cards one large rank and suit in place of the pips.
    bool largeIndices = false;

    // Names the look for the picture bank: empty for the classic one.
    std::string tag() const;
    friend bool operator==(const CardLook&, const CardLook&) = default;
};

}  // namespace art
