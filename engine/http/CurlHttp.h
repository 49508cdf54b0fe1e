#pragma once

#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/http/Http.h"

namespace engine {

// The HTTP client of the program, on libcurl. One worker thread runs every transfer; the frame
// loop never waits for the network. Plain http and https are sent; redirects are followed only
// to https. Bodies past a request's cap are cut off and reported as too large.
class CurlHttp final : public Http {
  public:
    explicit CurlHttp(HttpOptions options = {});
    // Cancels what is still on its way and waits for the worker to stop.
    ~CurlHttp() override;
    CurlHttp(const CurlHttp&) = delete;
    CurlHttp& operator=(const CurlHttp&) = delete;

  protected:
    void start(std::shared_ptr<HttpExchange> exchange) override;

  private:
    struct Worker;
    HttpOptions options_;
    std::unique_ptr<Worker> worker_;
};

}  // namespace engine
