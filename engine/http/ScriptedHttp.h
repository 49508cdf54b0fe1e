#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/http/Http.h"

namespace engine {

// The HTTP double for tests and runs without a network: answers are set per address, and a
// request to an address without one fails as a refused connection. An address can be held, so
// that its requests stay on their way until released. A request's digest is made of the
// scripted answer as the program's client makes it, in the network helper.
class ScriptedHttp final : public Http {
  public:
    // Requests for `url` (as sent) get `response`, with the request's body cap applied. An
    // address without a query also answers requests for it with any query.
    void answer(const std::string& url, HttpResponse response);
    // Requests for `url` (with any query when it has none) wait until release(url).
    void hold(const std::string& url) { held_[url]; }
    // Answers the held requests for `url`; false when none was waiting.
    bool release(const std::string& url);
    // Requests waiting for release() and not cancelled.
    std::size_t held() const;
    // Every address asked for so far, in order.
    const std::vector<std::string>& asked() const { return asked_; }

  protected:
    void start(std::shared_ptr<HttpExchange> exchange) override;

  private:
    void deliver(const std::shared_ptr<HttpExchange>& x);
    const HttpResponse* answerFor(const std::string& url) const;

    std::map<std::string, HttpResponse> answers_;
    std::map<std::string, std::vector<std::shared_ptr<HttpExchange>>> held_;
    std::vector<std::string> asked_;
};

}  // namespace engine
