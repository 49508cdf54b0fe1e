#include "engine/http/Http.h"

#include <curl/curl.h>

#include <algorithm>
#include <memory>
#include <thread>
#include <utility>

#include "engine/Diagnostics.h"
#include "engine/Json.h"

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

void HttpExchange::finish(HttpResponse r) {
    if (done()) return;
    bodyBytes_ = r.body.size();
    if (r.answered() && request.digest && !cancelled()) request.digest(r);
    response_ = std::move(r);
    done_.store(true, std::memory_order_release);
}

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
    if (exchange_->done()) exchange_->response().body = std::string();
}

HttpResponse HttpCall::take() {
    if (!ready()) return {};
    HttpResponse& stored = exchange_->response();
    HttpResponse r;
    r.outcome = stored.outcome;
    r.status = stored.status;
    r.error = stored.error;
    r.body = std::exchange(stored.body, std::string());
    exchange_->markTaken();
    exchange_.reset();
    return r;
}

HttpCall Http::get(HttpRequest request) {
    if (!base_.empty()) request.url = sentAddress(request.url);
    auto exchange = std::make_shared<HttpExchange>(std::move(request));
    {
        std::lock_guard lock(mutex_);
        log_.push_back(exchange);
    }
    if (exchange->request.url.empty())
        exchange->finish({.outcome = HttpOutcome::Refused, .error = "not a URL"});
    else if (onlyToBase_ && base_.empty())
        exchange->finish({.outcome = HttpOutcome::ConnectFailed,
                          .error = "a scripted run reaches only its http-base address"});
    else
        start(exchange);
    return HttpCall(exchange);
}

void Http::noEndpoint(std::string_view setting) {
    std::lock_guard lock(mutex_);
    skipped_.emplace_back(setting);
    if (warned_.insert(std::string(setting)).second)
        diagnostic("No request sent: the deployment settings give no address for \"" +
                   std::string(setting) + "\"");
}

namespace {
struct UrlDeleter {
    void operator()(CURLU* u) const { curl_url_cleanup(u); }
};
using UrlPtr = std::unique_ptr<CURLU, UrlDeleter>;

struct CurlText {
    char* text = nullptr;
    ~CurlText() { curl_free(text); }
    std::string str() const { return text ? text : ""; }
};

UrlPtr parseUrl(const std::string& text) {
    UrlPtr u(curl_url());
    if (!u || curl_url_set(u.get(), CURLUPART_URL, text.c_str(), 0) != CURLUE_OK) return nullptr;
    return u;
}

std::string part(CURLU* u, CURLUPart which) {
    CurlText t;
    if (curl_url_get(u, which, &t.text, 0) != CURLUE_OK) return {};
    return t.str();
}
}  // namespace

std::string Http::sentAddress(const std::string& url) const {
    if (base_.empty()) return url;
    const UrlPtr to = parseUrl(url);
    const UrlPtr base = parseUrl(base_);
    if (!to || !base) return {};
    std::string prefix = part(base.get(), CURLUPART_PATH);
    while (!prefix.empty() && prefix.back() == '/') prefix.pop_back();
    const std::string path = prefix + part(to.get(), CURLUPART_PATH);
    std::string out = part(base.get(), CURLUPART_SCHEME) + "://" + part(base.get(), CURLUPART_HOST);
    if (const std::string port = part(base.get(), CURLUPART_PORT); !port.empty()) out += ":" + port;
    out += path;
    if (const std::string query = part(to.get(), CURLUPART_QUERY); !query.empty())
        out += "?" + query;
    return out;
}

std::size_t Http::pending() const {
    std::lock_guard lock(mutex_);
    return static_cast<std::size_t>(std::count_if(
        log_.begin(), log_.end(), [](const auto& x) { return !x->cancelled() && !x->taken(); }));
}

bool Http::waitUntilAnswered(std::chrono::milliseconds limit) const {
    const auto until = std::chrono::steady_clock::now() + limit;
    for (;;) {
        bool anyOnWay = false;
        {
            std::lock_guard lock(mutex_);
            for (const auto& x : log_)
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

std::string Http::escape(std::string_view text) {
    // The handle argument has been unused since libcurl 7.82.
    CurlText t{curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size()))};
    return t.str();
}

}  // namespace engine
