/*
 * Turns requests into exchanges, each shared between the caller's HttpCall, the code that answers
 * it and the log. get() settles the address, records the exchange and then either finishes it at
 * once or hands it to start(), which the concrete client supplies; pictures and base addresses go
 * through the helper process. The answering side calls finish() once, and the caller polls and
 * then takes the result. mutex_ guards the lists of exchanges in flight, logged requests and
 * skipped settings.
 */
#include "engine/http/Http.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <memory>
#include <optional>
#include <thread>
#include <utility>

#include "engine/Diagnostics.h"
#include "engine/Json.h"
#include "engine/http/HelperProcess.h"

namespace engine {

const char* httpOutcomeName(HttpOutcome outcome) {
    switch (outcome) {
        case HttpOutcome::Pending:
            return "pending";
        case HttpOutcome::Answered:
            return "answered";
        case HttpOutcome::ConnectFailed:
            return "connect-failed";
        case HttpOutcome::TimedOut:
            return "timed-out";
        case HttpOutcome::TooLarge:
            return "too-large";
        case HttpOutcome::Refused:
            return "refused";
        case HttpOutcome::Failed:
            return "failed";
        case HttpOutcome::Cancelled:
            return "cancelled";
        case HttpOutcome::NoEndpoint:
            return "no-endpoint";
    }
    return "unknown";
}

// The first answer stands and later ones are dropped. done_ is set last, with release order, so
// that a thread which sees it with an acquiring load also sees the response. The body's size is
// kept apart, as the log needs it after the body is gone.
void HttpExchange::finish(HttpResponse r) {
    if (done()) return;
    bodyBytes_ = r.body.size();
    response_ = std::move(r);
    done_.store(true, std::memory_order_release);
}

// The call being replaced is cancelled first, since nobody could take its answer any more.
HttpCall& HttpCall::operator=(HttpCall&& other) noexcept {
    if (this != &other) {
        if (exchange_) exchange_->cancel();
        exchange_ = std::move(other.exchange_);
    }
    return *this;
}

HttpCall::~HttpCall() {
    if (!exchange_) return;
    exchange_->cancel();
    // An answer nobody took frees its body now; the log keeps only how it ended.
    if (exchange_->done()) {
        exchange_->response().body = std::string();
        exchange_->response().picture = Image();
    }
}

// Before the answer is there this returns an empty response and keeps the exchange, so the caller
// can ask again. Outcome, status and error are copied because logJson() still reads them; body and
// picture are moved out to free the exchange of them.
HttpResponse HttpCall::take() {
    if (!ready()) return {};
    HttpResponse& stored = exchange_->response();
    HttpResponse r;
    r.outcome = stored.outcome;
    r.status = stored.status;
    r.error = stored.error;
    r.body = std::exchange(stored.body, std::string());
    r.picture = std::exchange(stored.picture, Image());
    exchange_->markTaken();
    exchange_.reset();
    return r;
}

Http::Http() = default;
Http::~Http() = default;

HelperProcess& Http::helper() {
    if (!helper_) helper_ = std::make_unique<HelperProcess>();
    return *helper_;
}

int Http::helperProcessId() const {
    return helper_ ? helper_->pid() : 0;
}

// Finished and cancelled exchanges are cleared out only here, when the next one is added, so the
// list does not grow with every request made.
void Http::track(const std::shared_ptr<HttpExchange>& exchange) {
    std::lock_guard lock(mutex_);
    std::erase_if(inFlight_, [](const auto& x) { return x->done() || x->cancelled(); });
    inFlight_.push_back(exchange);
}

// With a base address set, this waits for the helper to build the address, and the exchange and
// log then hold the rewritten URL. A request that cannot be sent still gets an exchange, so the
// caller sees its failure like any other answer.
HttpCall Http::get(HttpRequest request) {
    std::optional<HttpResponse> unsent;
    if (!base_.empty()) {
        HttpResponse at = addressAtBase(request.url);
        if (at.answered())
            request.url = std::move(at.body);
        else
            unsent = std::move(at);
    } else if (request.url.empty()) {
        unsent = HttpResponse{.outcome = HttpOutcome::Refused, .error = "not a URL"};
    }
    auto exchange = std::make_shared<HttpExchange>(std::move(request));
    track(exchange);
    {
        std::lock_guard lock(mutex_);
        if (logLimit_ > 0) {
            log_.push_back(exchange);
            while (log_.size() > logLimit_) log_.pop_front();
        }
    }
    // An address failure comes first, then the limit to the base address; start() sees only
    // requests that passed both.
    if (unsent)
        exchange->finish(std::move(*unsent));
    else if (onlyToBase_ && base_.empty())
        exchange->finish({.outcome = HttpOutcome::ConnectFailed,
                          .error = "a scripted run reaches only its http-base address"});
    else
        start(exchange);
    return HttpCall(exchange);
}

// The cap is the size of the input, read before the bytes are moved into the wire request. Decodes
// are tracked as in flight but not logged.
HttpCall Http::decodePicture(std::string bytes, int maxWidth, int maxHeight) {
    auto exchange = std::make_shared<HttpExchange>(HttpRequest{.url = {},
                                                               .maxBodyBytes = bytes.size(),
                                                               .digest = HttpDigest::Pixels,
                                                               .maxWidth = maxWidth,
                                                               .maxHeight = maxHeight});
    track(exchange);
    helper().submit(exchange, wireDecode(exchange->request, std::move(bytes)));
    return HttpCall(exchange);
}

// For a client that fetched the body itself. Without a digest, or with a failure or HTTP error,
// the answer is final; otherwise the exchange stays open until the helper has decoded the body.
void Http::finishWithDigest(const std::shared_ptr<HttpExchange>& exchange, HttpResponse answer) {
    if (exchange->request.digest == HttpDigest::None || !answer.answered() || answer.httpError()) {
        exchange->finish(std::move(answer));
        return;
    }
    helper().submit(exchange, wireDecode(exchange->request, std::move(answer.body)));
}

// Each call is recorded while logging is on, but the diagnostic is given once per setting, even
// with a log limit of 0.
void Http::noEndpoint(std::string_view setting) {
    std::lock_guard lock(mutex_);
    if (logLimit_ > 0) {
        skipped_.emplace_back(setting);
        while (skipped_.size() > logLimit_) skipped_.pop_front();
    }
    if (warned_.insert(std::string(setting)).second)
        diagnostic("No request sent: the deployment settings give no address for \"" +
                   std::string(setting) + "\"");
}

void Http::setLogLimit(std::size_t limit) {
    std::lock_guard lock(mutex_);
    logLimit_ = limit;
    while (log_.size() > limit) log_.pop_front();
    while (skipped_.size() > limit) skipped_.pop_front();
}

// Blocks the calling thread, looking every 100 microseconds. The exchange is neither tracked nor
// logged, so pending() and waitUntilAnswered() do not see it.
HttpResponse Http::addressAtBase(const std::string& url) {
    // The helper only parses: it answers at once, unless it cannot start or is ended.
    constexpr auto kLimit = std::chrono::seconds(10);
    auto exchange =
        std::make_shared<HttpExchange>(HttpRequest{.url = url, .maxBodyBytes = wire::kMaxBody});
    helper().submit(exchange, wireAddress(url, base_));
    const auto until = std::chrono::steady_clock::now() + kLimit;
    while (!exchange->done() && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::microseconds(100));
    if (!exchange->done()) {
        // The helper's waiting list may still hold the exchange; marked cancelled, it discards an
        // answer that comes late.
        exchange->cancel();
        return {.outcome = HttpOutcome::Failed, .error = "the network helper did not answer"};
    }
    return exchange->response();
}

std::string Http::sentAddress(const std::string& url) {
    if (base_.empty()) return url;
    const HttpResponse r = addressAtBase(url);
    return r.answered() ? r.body : std::string();
}

// An answered exchange still counts until it is taken, or until track() next clears it out.
std::size_t Http::pending() const {
    std::lock_guard lock(mutex_);
    return static_cast<std::size_t>(
        std::count_if(inFlight_.begin(), inFlight_.end(),
                      [](const auto& x) { return !x->cancelled() && !x->taken(); }));
}

// Looks before it tests the time, so a limit of 0 still gives a true answer when nothing is on its
// way. The mutex is free during each sleep.
bool Http::waitUntilAnswered(std::chrono::milliseconds limit) const {
    const auto until = std::chrono::steady_clock::now() + limit;
    for (;;) {
        bool anyOnWay = false;
        {
            std::lock_guard lock(mutex_);
            for (const auto& x : inFlight_)
                if (!x->done() && !x->cancelled()) anyOnWay = true;
        }
        if (!anyOnWay) return true;
        if (std::chrono::steady_clock::now() >= until) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

std::string Http::logJson() const {
    std::lock_guard lock(mutex_);
    JsonWriter w;
    w.beginObject().key("requests").beginArray();
    for (const auto& x : log_) {
        w.beginObject().key("url").value(x->request.url);
        if (!x->done()) {
            w.key("outcome").value(x->cancelled() ? "cancelled" : "pending");
        } else {
            // Read only once done() holds, as another thread may still be writing the response
            // before that. The byte count comes from the exchange, because the body may already
            // have been taken.
            const HttpResponse& r = x->response();
            w.key("outcome").value(httpOutcomeName(r.outcome));
            if (r.answered()) w.key("status").value(r.status).key("bytes").value(x->bodyBytes());
            if (!r.error.empty()) w.key("error").value(r.error);
        }
        w.endObject();
    }
    for (const auto& setting : skipped_)
        w.beginObject()
            .key("setting")
            .value(setting)
            .key("outcome")
            .value("no-endpoint")
            .endObject();
    w.endArray().endObject();
    return w.take();
}

// Works byte by byte, so UTF-8 text becomes one escape per byte: a space gives %20 and the bytes
// C3 A9 give %C3%A9. The unsigned type keeps bytes above 127 from being negative, which isalnum
// and the table index could not take.
std::string Http::escape(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 0xF];
        }
    }
    return out;
}

}  // namespace engine
