#pragma once

#include <functional>
#include <string>

namespace tools {

class AppContext;

// `http-base URL`: every request of the run goes to URL (http or https, a host, maybe a port
// and a path prefix) with its own path and query. False with `error` set for anything else.
bool setHttpBase(AppContext& app, const std::string& url, std::string& error);

// Lets the run's background requests finish after a `wait`: blocks until each one on its way
// has ended (within its timeouts), then runs frames until the screens have picked up the
// answers, and again for the requests those answers start.
void settleHttp(AppContext& app, const std::function<void()>& runFrame);

}  // namespace tools
