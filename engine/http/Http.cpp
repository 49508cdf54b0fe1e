#include "engine/http/Http.h"

#include <algorithm>
#include <cctype>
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

void HttpExchange::finish(HttpResponse r) {
    if (done()) return;
    bodyBytes_ = r.body.size();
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
    if (exchange_->done()) {
        exchange_->response().body = std::string();
        exchange_->response().picture = Image();
    }
}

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

void Http::track(const std::shared_ptr<HttpExchange>& exchange) {
    std::lock_guard lock(mutex_);
    std::erase_if(inFlight_, [](const auto& x) { return x->done() || x->cancelled(); });
    inFlight_.push_back(exchange);
}

HttpCall Http::get(HttpRequest request) {
    if (!base_.empty()) request.url = sentAddress(request.url);
    auto exchange = std::make_shared<HttpExchange>(std::move(request));
    track(exchange);
    {
        std::lock_guard lock(mutex_);
        if (logLimit_ > 0) {
            log_.push_back(exchange);
            while (log_.size() > logLimit_) log_.pop_front();
        }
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

void Http::finishWithDigest(const std::shared_ptr<HttpExchange>& exchange, HttpResponse answer) {
    if (exchange->request.digest == HttpDigest::None || !answer.answered() || answer.httpError()) {
        exchange->finish(std::move(answer));
        return;
    }
    helper().submit(exchange, wireDecode(exchange->request, std::move(answer.body)));
}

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

namespace {
// An absolute http(s)-like address cut into its parts: scheme (lower case), authority
// without user information, path ("/" when none) and query; nullopt for anything else.
struct Address {
    std::string scheme, authority, path, query;
};

std::optional<Address> parse(std::string_view url) {
    if (std::any_of(url.begin(), url.end(), [](unsigned char c) { return c <= ' ' || c >= 0x7F; }))
        return std::nullopt;
    const auto colon = url.find("://");
    if (colon == std::string_view::npos || colon == 0) return std::nullopt;
    Address a;
    for (char c : url.substr(0, colon)) {
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '+' && c != '-' && c != '.')
            return std::nullopt;
        a.scheme += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    if (!std::isalpha(static_cast<unsigned char>(a.scheme[0]))) return std::nullopt;
    url.remove_prefix(colon + 3);
    const auto authorityEnd = std::min(url.find_first_of("/?#"), url.size());
    std::string_view authority = url.substr(0, authorityEnd);
    if (const auto at = authority.rfind('@'); at != std::string_view::npos)
        authority.remove_prefix(at + 1);
    if (authority.empty() || authority.front() == ':') return std::nullopt;
    a.authority = authority;
    url.remove_prefix(authorityEnd);
    url = url.substr(0, url.find('#'));
    const auto q = url.find('?');
    a.path = url.substr(0, q);
    if (a.path.empty()) a.path = "/";
    if (q != std::string_view::npos) a.query = url.substr(q + 1);
    return a;
}
}  // namespace

std::string Http::sentAddress(const std::string& url) const {
    if (base_.empty()) return url;
    const auto to = parse(url);
    const auto base = parse(base_);
    if (!to || !base) return {};
    std::string prefix = base->path;
    while (!prefix.empty() && prefix.back() == '/') prefix.pop_back();
    std::string out = base->scheme + "://" + base->authority + prefix + to->path;
    if (!to->query.empty()) out += "?" + to->query;
    return out;
}

std::size_t Http::pending() const {
    std::lock_guard lock(mutex_);
    return static_cast<std::size_t>(
        std::count_if(inFlight_.begin(), inFlight_.end(),
                      [](const auto& x) { return !x->cancelled() && !x->taken(); }));
}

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
