#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace tools {

class AppContext;

// The coin store's script commands:
//   store-set PRODUCT succeed|cancel|fail|pending   how the next purchase of PRODUCT ends
//   store                                           the ledger and what was credited, one
//                                                   JSON line
// Answers "" when the line ran, else what is wrong with it.
std::string runStoreCommand(AppContext& app, const std::vector<std::string>& words,
                            std::ostream& out);

}  // namespace tools
