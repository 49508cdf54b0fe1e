#pragma once

#include <string>
#include <string_view>

namespace engine {
class PictureBank;
}

namespace art {

// The picture of the flag of a language of the program: "flag_" and its code ("flag_es").
std::string flagName(std::string_view languageCode);

// The fourteen flags, one per language (English has the Union Flag, Catalan the Senyera),
// simplified so they stay clear at the size of a button: stripes, crosses and, for Spain and
// Portugal, a plain emblem.
void addFlagPictures(engine::PictureBank& bank);

}  // namespace art
