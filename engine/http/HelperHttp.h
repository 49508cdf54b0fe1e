#pragma once

#include <memory>

#include "engine/http/Http.h"

namespace engine {

// The HTTP client of the program: every transfer runs in the network helper (HelperProcess),
// so the game's process holds neither libcurl, TLS nor a picture decoder; the frame loop never
// waits for the network. Plain http and https are sent; redirects are followed only to https,
// or, with a base address set, only within it. Bodies past a request's cap are cut off and
// reported as too large.
class HelperHttp final : public Http {
  public:
    explicit HelperHttp(HttpOptions options = {}) : options_(options) {}

  protected:
    void start(std::shared_ptr<HttpExchange> exchange) override;

  private:
    HttpOptions options_;
};

}  // namespace engine
