/*
 * Joins the set look flags into one tag: both give "four+large".
 */
#include "art/CardLook.h"

namespace art {

std::string CardLook::tag() const {
    std::string out;
    if (fourColour) out += "four";
    if (largeIndices) out += out.empty() ? "large" : "+large";
    return out;
}

}  // namespace art
