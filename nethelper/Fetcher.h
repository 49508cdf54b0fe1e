#pragma once

#include <curl/curl.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/http/HelperWire.h"

namespace nethelper {

// The helper's transfers on one libcurl multi handle. Redirects are followed by hand, so that
// each new address is judged before anything is sent to it: only to https, or only within the
// request's `within` address when it has one.
class Fetcher {
  public:
    using Answer = std::function<void(engine::wire::Response)>;
    explicit Fetcher(Answer answer);
    ~Fetcher();
    Fetcher(const Fetcher&) = delete;
    Fetcher& operator=(const Fetcher&) = delete;

    void start(engine::wire::Request request);
    // Waits at most `timeoutMs` for the network or for `fd` to be readable, runs what is due
    // and answers what has ended; true when `fd` is readable.
    bool poll(int fd, int timeoutMs);
    bool idle() const { return running_.empty(); }

  private:
    struct Transfer;
    void begin(std::unique_ptr<Transfer> t);
    void end(CURL* easy, CURLcode code);

    Answer answer_;
    CURLM* multi_ = nullptr;
    std::map<CURL*, std::unique_ptr<Transfer>> running_;
};

// `url` sent to `base` instead: base's scheme, host and port, base's path as a prefix of url's
// own path, and url's query (no user information, no fragment); nullopt when either is not
// a URL.
std::optional<std::string> addressAt(const std::string& url, const std::string& base);

// Whether `to` lies within `base`: the same scheme, host and port, and a path under base's.
bool isWithin(const std::string& to, const std::string& base);

}  // namespace nethelper
