/*
 * Runs HTTP transfers on one libcurl multi handle and reports their results through a callback.
 * Starting a request only registers it; the network work happens while the caller keeps calling
 * poll, which passes finished transfers on to be answered. A redirect that is allowed puts the
 * same transfer back on a fresh easy handle instead of answering. The running map owns each
 * transfer for as long as libcurl works on it. Two free functions rewrite an address onto another
 * base and test whether one address lies under another.
 */
#include "nethelper/Fetcher.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "engine/http/Http.h"

namespace nethelper {

namespace {
using engine::HttpOutcome;
using engine::wire::Request;
using engine::wire::Response;

// Five redirects are followed and the sixth is refused.
constexpr int kMaxRedirects = 5;

std::uint8_t number(HttpOutcome o) {
    return static_cast<std::uint8_t>(o);
}

struct UrlParts {
    std::string scheme, host, port, path;
};

struct UrlDeleter {
    void operator()(CURLU* u) const { curl_url_cleanup(u); }
};
using UrlPtr = std::unique_ptr<CURLU, UrlDeleter>;

// Any scheme, as the game asks for it: only the base address decides where a request goes.
UrlPtr parsed(const std::string& text) {
    UrlPtr u(curl_url());
    if (u &&
        curl_url_set(u.get(), CURLUPART_URL, text.c_str(), CURLU_NON_SUPPORT_SCHEME) != CURLUE_OK)
        u.reset();
    return u;
}

// Gives nullopt for a part the address does not have, so a caller can tell an unnamed port or
// query from one that is there. libcurl allocates the text, which is copied before being freed.
std::optional<std::string> part(CURLU* u, CURLUPart which, unsigned flags = 0) {
    char* t = nullptr;
    std::optional<std::string> s;
    if (curl_url_get(u, which, &t, flags) == CURLUE_OK && t) s = t;
    curl_free(t);
    return s;
}

// Passes no flag for unknown schemes, so unlike parsed it gives nullopt for a scheme libcurl does
// not support.
std::optional<UrlParts> partsOf(const std::string& text) {
    CURLU* u = curl_url();
    if (!u) return std::nullopt;
    std::optional<UrlParts> out;
    if (curl_url_set(u, CURLUPART_URL, text.c_str(), 0) == CURLUE_OK) {
        const auto get = [u](CURLUPart which, unsigned flags) {
            char* t = nullptr;
            std::string s;
            if (curl_url_get(u, which, &t, flags) == CURLUE_OK && t) s = t;
            curl_free(t);
            return s;
        };
        // The default port is filled in, so an https address without a port compares equal to the
        // same one with port 443.
        out = UrlParts{get(CURLUPART_SCHEME, 0), get(CURLUPART_HOST, 0),
                       get(CURLUPART_PORT, CURLU_DEFAULT_PORT), get(CURLUPART_PATH, 0)};
    }
    curl_url_cleanup(u);
    return out;
}
}  // namespace

std::optional<std::string> addressAt(const std::string& url, const std::string& base) {
    const UrlPtr to = parsed(url);
    const UrlPtr at = parsed(base);
    if (!to || !at) return std::nullopt;
    const auto scheme = part(at.get(), CURLUPART_SCHEME);
    const auto host = part(at.get(), CURLUPART_HOST);
    if (!scheme || !host) return std::nullopt;
    // Trailing slashes go because the path appended later brings its own: "/mock/" and "/v1/list"
    // join to "/mock/v1/list".
    std::string prefix = part(at.get(), CURLUPART_PATH).value_or("");
    while (!prefix.empty() && prefix.back() == '/') prefix.pop_back();
    // Put together as text and parsed whole: setting a part alone would change the case of
    // its percent escapes.
    std::string text = *scheme + "://" + *host;
    if (const auto port = part(at.get(), CURLUPART_PORT)) text += ":" + *port;
    text += prefix + part(to.get(), CURLUPART_PATH).value_or("/");
    if (const auto query = part(to.get(), CURLUPART_QUERY)) text += "?" + *query;
    const UrlPtr out = parsed(text);
    return out ? part(out.get(), CURLUPART_URL) : std::nullopt;
}

bool isWithin(const std::string& to, const std::string& base) {
    const auto a = partsOf(to);
    const auto b = partsOf(base);
    if (!a || !b || a->scheme != b->scheme || a->host != b->host || a->port != b->port)
        return false;
    // Without its trailing slash, "/api/" admits "/api" and "/api/x" but not "/apix", since the
    // prefix must end the path or be followed by a slash. A base path of "/" leaves an empty
    // prefix, which admits every path.
    std::string prefix = b->path;
    while (!prefix.empty() && prefix.back() == '/') prefix.pop_back();
    return a->path.starts_with(prefix) &&
           (a->path.size() == prefix.size() || a->path[prefix.size()] == '/');
}

// Lives on the heap and keeps its address when ownership moves, because libcurl holds pointers to
// it and to its error buffer.
struct Fetcher::Transfer {
    Request request;
    // The address of the current hop; request.url stays the one first asked for.
    std::string url;
    int redirects = 0;
    CURL* easy = nullptr;
    std::string body;
    bool tooLarge = false;
    char error[CURL_ERROR_SIZE] = "";

    // The easy handle must have left the multi handle before this runs; end and ~Fetcher both see
    // to that.
    ~Transfer() {
        if (easy) curl_easy_cleanup(easy);
    }

    static std::size_t onBody(char* data, std::size_t, std::size_t n, void* user) {
        auto* t = static_cast<Transfer*>(user);
        // A body of exactly maxBodyBytes still passes. The flag lets failure tell this stop from
        // other write errors, since libcurl reports both with the same code. The unnamed size
        // argument is always 1.
        if (t->body.size() + n > t->request.maxBodyBytes) {
            t->tooLarge = true;
            return 0;  // libcurl ends the transfer with a write error
        }
        t->body.append(data, n);
        return n;
    }
};

Fetcher::Fetcher(Answer answer) : answer_(std::move(answer)) {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    multi_ = curl_multi_init();
}

Fetcher::~Fetcher() {
    // Handles leave the multi handle first, then the transfers free them, and the multi handle
    // goes last. Transfers still running are dropped without an answer.
    for (auto& [easy, t] : running_) curl_multi_remove_handle(multi_, easy);
    running_.clear();
    curl_multi_cleanup(multi_);
    curl_global_cleanup();
}

void Fetcher::start(Request request) {
    auto t = std::make_unique<Transfer>();
    // Copied before the request is moved from on the next line.
    t->url = request.url;
    t->request = std::move(request);
    begin(std::move(t));
}

void Fetcher::begin(std::unique_ptr<Transfer> t) {
    t->easy = curl_easy_init();
    // After a redirect the transfer still holds the body and error of the previous hop, which must
    // not run into the next. The redirect count is left alone, as it spans all hops.
    t->body.clear();
    t->tooLarge = false;
    t->error[0] = '\0';
    CURL* e = t->easy;
    const Request& r = t->request;
    curl_easy_setopt(e, CURLOPT_URL, t->url.c_str());
    // Any other scheme ends as unsupported, which a reply that is not HTTP does too.
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    // Left off so that a redirect comes back to end as a plain 3xx, where its target is checked.
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(r.connectTimeoutMs));
    // Each hop has its own handle, so both time limits start again after a redirect.
    curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, static_cast<long>(r.totalTimeoutMs));
    // Stops a body whose announced length is too large before it is read; onBody covers lengths
    // the server does not announce.
    curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(r.maxBodyBytes));
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e, CURLOPT_USERAGENT, APP_DATA_DIR_NAME "/" APP_VERSION);
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, Transfer::onBody);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, t.get());
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t->error);
    // Also catches a null handle from curl_easy_init, which libcurl refuses here. The transfer is
    // freed on return, after the answer has been given.
    if (curl_multi_add_handle(multi_, e) != CURLM_OK) {
        answer_({.id = r.id, .outcome = number(HttpOutcome::Failed), .error = "cannot start"});
        return;
    }
    running_.emplace(e, std::move(t));
}

namespace {
Response failure(const Request& r, CURLcode code, const char* error, bool tooLarge) {
    Response out{.id = r.id};
    // libcurl does not fill the buffer for every error, so the code's general text stands in when
    // it is empty.
    out.error = error[0] ? error : curl_easy_strerror(code);
    HttpOutcome o = HttpOutcome::Failed;
    switch (code) {
        case CURLE_COULDNT_RESOLVE_HOST:
        case CURLE_COULDNT_RESOLVE_PROXY:
        case CURLE_COULDNT_CONNECT:
            o = HttpOutcome::ConnectFailed;
            break;
        case CURLE_OPERATION_TIMEDOUT:
            o = HttpOutcome::TimedOut;
            break;
        case CURLE_FILESIZE_EXCEEDED:
            o = HttpOutcome::TooLarge;
            break;
        case CURLE_WRITE_ERROR:
            o = tooLarge ? HttpOutcome::TooLarge : HttpOutcome::Failed;
            break;
        case CURLE_URL_MALFORMAT:
            o = HttpOutcome::Refused;
            break;
        default:
            break;
    }
    if (o == HttpOutcome::TooLarge)
        out.error = "body larger than " + std::to_string(r.maxBodyBytes) + " bytes";
    out.outcome = number(o);
    return out;
}
}  // namespace

void Fetcher::end(CURL* easy, CURLcode code) {
    auto it = running_.find(easy);
    if (it == running_.end()) return;
    // Must precede any cleanup of the handle, and the transfer leaves the map before the callback
    // runs, so idle() no longer counts it then.
    curl_multi_remove_handle(multi_, easy);
    std::unique_ptr<Transfer> t = std::move(it->second);
    running_.erase(it);
    const Request& r = t->request;
    if (code != CURLE_OK) {
        answer_(failure(r, code, t->error, t->tooLarge));
        return;
    }
    long status = 0;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    char* location = nullptr;
    // libcurl gives the target as an absolute address, even when the server sent a relative one. A
    // 3xx without a target is answered like any other status.
    curl_easy_getinfo(easy, CURLINFO_REDIRECT_URL, &location);
    if (status >= 300 && status < 400 && location) {
        // Copied because the string belongs to the easy handle, which is freed before the next hop
        // begins.
        const std::string to = location;
        const bool allowed = r.within.empty() ? to.starts_with("https://") : isWithin(to, r.within);
        if (!allowed) {
            answer_({.id = r.id,
                     .outcome = number(HttpOutcome::Refused),
                     .error = "redirect to " + to + " not followed"});
            return;
        }
        if (++t->redirects > kMaxRedirects) {
            answer_({.id = r.id,
                     .outcome = number(HttpOutcome::Refused),
                     .error = "more than " + std::to_string(kMaxRedirects) + " redirects"});
            return;
        }
        // Nulls the pointer as it frees the handle, so the destructor cannot free it twice should
        // begin fail.
        curl_easy_cleanup(std::exchange(t->easy, nullptr));
        t->url = to;
        begin(std::move(t));
        return;
    }
    // Any completed exchange counts as answered, a 404 included; the caller judges by the status.
    answer_({.id = r.id,
             .outcome = number(HttpOutcome::Answered),
             .status = static_cast<std::int32_t>(status),
             .body = std::move(t->body)});
}

bool Fetcher::poll(int fd, int timeoutMs) {
    curl_waitfd extra{.fd = fd, .events = CURL_WAIT_POLLIN, .revents = 0};
    int ready = 0;
    curl_multi_poll(multi_, &extra, 1, timeoutMs, &ready);
    int stillRunning = 0;
    curl_multi_perform(multi_, &stillRunning);
    int left = 0;
    // The handle and result are passed by value because the message is no longer valid once end
    // removes the handle. A redirect may add a new handle during this loop.
    while (CURLMsg* msg = curl_multi_info_read(multi_, &left))
        if (msg->msg == CURLMSG_DONE) end(msg->easy_handle, msg->data.result);
    // `ready` also counts libcurl's own sockets, so it cannot show by itself that `fd` has
    // something to read.
    return (extra.revents & (CURL_WAIT_POLLIN | CURL_WAIT_POLLPRI)) != 0 ||
           (ready > 0 && extra.revents != 0);
}

}  // namespace nethelper
