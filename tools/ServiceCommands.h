#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace tools {

class AppContext;

// The game service's script commands:
//   service-set signin ok|fail|cancel   what the next sign-ins answer
//   service-set name NAME               the player's name on the service's pages
//   service                             its state as one JSON line: signed in, every call in
//                                       order, the achievements with steps or unlocked
// Answers "" when the line ran, else what is wrong with it.
std::string runServiceCommand(AppContext& app, const std::vector<std::string>& words,
                              const std::string& rest, std::ostream& out);

}  // namespace tools
