#pragma once

#include <string>

namespace tools {

// The manual page solitaire-collection(6) in troff's man macros, written from the tables that
// --help prints (the options and the script commands), so the two cannot drift apart.
std::string manPage();

}  // namespace tools
