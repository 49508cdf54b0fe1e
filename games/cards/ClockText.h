#pragma once

#include <string>

namespace cards {

// A table's clock as shown: whole minutes ":" whole seconds, each with at least two digits
// ("07:05", "61:00"); the seconds never show 60.
std::string clockText(double seconds);

}  // namespace cards
