#pragma once

#include <iosfwd>
#include <string>

namespace tools {

class AppContext;

// `spoken`: what the run's speech service was asked to say, and in which locale, as one JSON
// line. False with `error` set when the run speaks aloud instead of recording.
bool printSpoken(AppContext& app, std::ostream& out, std::string& error);

}  // namespace tools
