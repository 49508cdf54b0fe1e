#pragma once

#include <atomic>
#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <vector>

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

struct HttpResponse;

struct HttpRequest {
    std::string url;
    // The body may not grow past this many bytes.
    std::size_t maxBodyBytes = 64 * 1024;
    // Work on an answer too slow for a frame (decoding a picture), run off the frame loop once
    // it has arrived and before it is handed over. It must touch nothing but the response.
    std::function<void(HttpResponse&)> digest{};
};

struct HttpResponse {
    HttpOutcome outcome = HttpOutcome::Pending;
    long status = 0;      // HTTP status when answered
    std::string body{};   // braces keep designated initializers free of warnings
    std::string error{};  // why, when not answered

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
    // Called once by the client, from any thread; runs the request's digest on an answer. The
    // response is not touched afterwards.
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
// to another base address (scripted runs against a local server).
class Http {
  public:
    virtual ~Http() = default;

    // Starts a GET request.
    HttpCall get(HttpRequest request);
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
    // `url` as it is sent: with the base address when one is set. "" when either is not a
    // URL.
    std::string sentAddress(const std::string& url) const;

    // Requests started and not yet taken nor cancelled.
    std::size_t pending() const;
    // Waits, at most `limit`, until no request is still on its way; true when none is.
    bool waitUntilAnswered(std::chrono::milliseconds limit) const;
    // Every request so far with its outcome, as one JSON line:
    // {"requests":[{"url":"...","outcome":"answered","status":200,"bytes":12},...]}.
    std::string logJson() const;

    // Percent-escapes text for a query value (every byte but letters, digits and "-._~").
    static std::string escape(std::string_view text);

  protected:
    // Begins the transfer; the client calls exchange->finish() when it ends, on any thread.
    virtual void start(std::shared_ptr<HttpExchange> exchange) = 0;

  private:
    std::string base_;
    bool onlyToBase_ = false;
    mutable std::mutex mutex_;
    std::vector<std::shared_ptr<HttpExchange>> log_;
    std::vector<std::string> skipped_;
    std::set<std::string, std::less<>> warned_;
};

}  // namespace engine
