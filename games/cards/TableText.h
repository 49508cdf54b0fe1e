#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "games/cards/TableState.h"

namespace cards {

// A table as text, to keep it in a file: one line per card, node and game value, tabs between
// fields. Positions keep every bit of their floats.
std::string encodeTable(const TableState& state);
// A game value kept as text: the whole text a decimal integer, else `fallback`.
int toInt(std::string_view text, int fallback);
// Empty for text that is not a table written by encodeTable.
std::optional<TableState> decodeTable(std::string_view text);

}  // namespace cards
