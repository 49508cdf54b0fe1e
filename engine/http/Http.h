#pragma once

#include <atomic>
#include <chrono>
#include <cstddef>
#include <deque>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Pixels.h"

namespace engine {

// What became of one request.
enum class HttpOutcome {
    Pending,        // still on its way
    Answered,       // the server answered; any status, an error status included
    ConnectFailed,  // no connection: host unknown, refused, unreachable
    TimedOut,       // the connect or total timeout ran out
    TooLarge,       // the body passed the request's cap
    Refused,        // an address or a redirect this client does not follow
    Failed,         // anything else the transfer reports
    Cancelled,      // the asker went away first
    NoEndpoint,     // not sent: the deployment sets no address for it
};

// "answered", "connect-failed", ...: the form the request log prints.
const char* httpOutcomeName(HttpOutcome outcome);

// What is made of an answer's body, off the game's process, before it is handed over.
enum class HttpDigest {
    None,
    // The body is a picture (PNG or JPEG): it comes back as a PNG of a bounded number of
    // pixels, or empty with the error set when it is no picture.
    Png,
    // The body is a picture: it comes back as its pixels in HttpResponse::picture, fitted
    // into maxWidth x maxHeight.
    Pixels,
};

struct HttpRequest {
    std::string url;
    // The body may not grow past this many bytes.
    std::size_t maxBodyBytes = 64 * 1024;
    HttpDigest digest = HttpDigest::None;
    int maxWidth = 0;
    int maxHeight = 0;
};

struct HttpResponse {
    HttpOutcome outcome = HttpOutcome::Pending;
    long status = 0;      // HTTP status when answered
    std::string body{};   // braces keep designated initializers free of warnings
    std::string error{};  // why, when not answered
    Image picture{};      // the pixels, for HttpDigest::Pixels

    bool answered() const { return outcome == HttpOutcome::Answered; }
    bool httpError() const { return answered() && status >= 400; }
};

// Connect and total timeouts of every request of one client.
struct HttpOptions {
    std::chrono::milliseconds connectTimeout{3000};
    std::chrono::milliseconds totalTimeout{8000};
};

// One request's state, shared by the asker's HttpCall and the client's transfer.
class HttpExchange {
  public:
    explicit HttpExchange(HttpRequest r) : request(std::move(r)) {}
    const HttpRequest request;

    bool done() const { return done_.load(std::memory_order_acquire); }
    bool cancelled() const { return cancelled_.load(std::memory_order_acquire); }
    void cancel() { cancelled_.store(true, std::memory_order_release); }
    // The asker has its answer.
    bool taken() const { return taken_.load(std::memory_order_acquire); }
    void markTaken() { taken_.store(true, std::memory_order_release); }
    // Called once by the client, from any thread. The response is not touched afterwards.
    void finish(HttpResponse r);
    // The response, once done.
    HttpResponse& response() { return response_; }
    // Its size, which stays for the log when the body has been taken; once done.
    std::size_t bodyBytes() const { return bodyBytes_; }

  private:
    HttpResponse response_;
    std::size_t bodyBytes_ = 0;

    std::atomic<bool> done_{false};
    std::atomic<bool> cancelled_{false};
    std::atomic<bool> taken_{false};
};

// The asker's handle to one request. A component's timed task holds it and polls on the frame
// loop; when the task ends (its screen has gone) the handle goes with it and the request is
// cancelled, so nothing is ever delivered to a screen that is no more.
class HelperProcess;

class HttpCall {
  public:
    // Seconds of game time between two looks at the answer.
    static constexpr double kPollSeconds = 0.05;

    HttpCall() = default;
    explicit HttpCall(std::shared_ptr<HttpExchange> x) : exchange_(std::move(x)) {}
    HttpCall(HttpCall&&) noexcept = default;
    HttpCall& operator=(HttpCall&& other) noexcept;
    HttpCall(const HttpCall&) = delete;
    HttpCall& operator=(const HttpCall&) = delete;
    ~HttpCall();

    bool ready() const { return exchange_ && exchange_->done(); }
    // The response; only once ready(). The handle is empty afterwards.
    HttpResponse take();

  private:
    std::shared_ptr<HttpExchange> exchange_;
};

// An HTTP client for text and pictures: GET requests run off the frame loop's thread and are
// picked up on it through their HttpCall:
//
//     engine::HttpCall call = http.get({url, maxBytes});
//     while (!call.ready()) co_await engine::wait(engine::HttpCall::kPollSeconds);
//     engine::HttpResponse answer = call.take();
//
// It keeps a log of what it was asked and how each request ended, and can send every request
// to another base address (scripted runs against a local server). The work on what servers
// send (a digest, a decoded picture) is done by the network helper, a process of our own.
class Http {
  public:
    // Entries the log keeps unless told otherwise: a scripted run's requests, with room.
    static constexpr std::size_t kLogLimit = 10000;

    Http();
    virtual ~Http();
    Http(const Http&) = delete;
    Http& operator=(const Http&) = delete;

    // Starts a GET request.
    HttpCall get(HttpRequest request);
    // Decodes the picture in `bytes` (PNG or JPEG) into HttpResponse::picture, fitted into
    // maxWidth x maxHeight, off the game's process; it is no request and stays out of the
    // log, but counts as on its way.
    HttpCall decodePicture(std::string bytes, int maxWidth, int maxHeight);
    // Notes that a request was not sent because the deployment sets no address for `setting`;
    // the first time for each setting, a diagnostic line says so.
    void noEndpoint(std::string_view setting);

    // From now on every request goes to `base` (scheme, host, port and a path prefix) with its
    // own path and query; empty restores the addresses as asked.
    void setBaseAddress(std::string base) { base_ = std::move(base); }
    const std::string& baseAddress() const { return base_; }
    // While set, a request goes out only when a base address is set; any other fails at once
    // as an unreachable server does. Scripted runs play the same on every machine this way.
    void setOnlyToBaseAddress(bool on) { onlyToBase_ = on; }
    // `url` as it is sent: with the base address when one is set, as the network helper
    // builds it (the game's process parses no addresses). "" when either is not a URL.
    std::string sentAddress(const std::string& url);

    // Requests started and not yet taken nor cancelled.
    std::size_t pending() const;
    // Waits, at most `limit`, until no request is still on its way; true when none is.
    bool waitUntilAnswered(std::chrono::milliseconds limit) const;
    // The requests so far with their outcomes, as one JSON line:
    // {"requests":[{"url":"...","outcome":"answered","status":200,"bytes":12},...]}. Only the
    // last `limit` requests and missing endpoints are kept (0: none, as in a window's run).
    std::string logJson() const;
    void setLogLimit(std::size_t limit);

    // The network helper's process id while one runs, else 0.
    int helperProcessId() const;

    // Percent-escapes text for a query value (every byte but letters, digits and "-._~").
    static std::string escape(std::string_view text);

  protected:
    // Begins the transfer; the client calls exchange->finish() when it ends, on any thread.
    virtual void start(std::shared_ptr<HttpExchange> exchange) = 0;
    // Makes the request's digest of `answer` in the helper and finishes the exchange with it;
    // an answer without one (or not answered) finishes it at once.
    void finishWithDigest(const std::shared_ptr<HttpExchange>& exchange, HttpResponse answer);
    // The helper process, started when first needed.
    HelperProcess& helper();

  private:
    // The helper's answer for `url` at the base address: its body is the address.
    HttpResponse addressAtBase(const std::string& url);
    void track(const std::shared_ptr<HttpExchange>& exchange);

    std::string base_;
    bool onlyToBase_ = false;
    std::size_t logLimit_ = kLogLimit;
    mutable std::mutex mutex_;
    // What is on its way (decoding included); the log keeps what was asked.
    mutable std::vector<std::shared_ptr<HttpExchange>> inFlight_;
    std::deque<std::shared_ptr<HttpExchange>> log_;
    std::deque<std::string> skipped_;
    std::set<std::string, std::less<>> warned_;
    std::unique_ptr<HelperProcess> helper_;
};

}  // namespace engine
