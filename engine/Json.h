#pragma once

#include <string>
#include <string_view>

namespace engine {

// Appends `s` to `out` as a JSON string literal, quotes included. UTF-8 passes through.
void appendJsonString(std::string& out, std::string_view s);
// Appends a number the way JSON wants it (no NaN or infinity: those become 0).
void appendJsonNumber(std::string& out, double v);

}  // namespace engine
