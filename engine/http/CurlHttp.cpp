/*
 * Runs HTTP transfers on one worker thread around a libcurl multi handle. start() puts an exchange
 * in a locked list and wakes the worker, which gives it an easy handle, drives it along with the
 * others and finishes it with an outcome. From then on the transfer belongs to the worker's map of
 * running transfers, which needs no lock because other threads leave it alone until the worker has
 * been joined.
 */
#include "engine/http/CurlHttp.h"

#include <curl/curl.h>

#include <map>
#include <string>
#include <utility>

namespace engine {

namespace {
// One redirect more than this ends the transfer as Refused.
constexpr int kMaxRedirects = 5;
// How often the worker looks for cancelled requests when nothing else wakes it.
constexpr int kIdlePollMs = 100;

struct GlobalInit {
    GlobalInit() { curl_global_init(CURL_GLOBAL_DEFAULT); }
};

// One transfer on the worker thread.
struct Transfer {
    std::shared_ptr<HttpExchange> exchange;
    CURL* easy = nullptr;
    std::string body;
    bool tooLarge = false;
    // libcurl writes here while the transfer runs, so the buffer lives as long as the handle.
    char error[CURL_ERROR_SIZE] = "";

    ~Transfer() {
        if (easy) curl_easy_cleanup(easy);
    }
};

std::size_t onBody(char* data, std::size_t, std::size_t n, void* user) {
    auto* t = static_cast<Transfer*>(user);
    // With a limit of 10 and 8 bytes held, 3 more are refused and 2 are accepted: a body of
    // exactly the limit passes.
    if (t->body.size() + n > t->exchange->request.maxBodyBytes) {
        t->tooLarge = true;
        return 0;  // libcurl ends the transfer with a write error
    }
    t->body.append(data, n);
    return n;
}

int onProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    // A value other than 0 makes libcurl abort with CURLE_ABORTED_BY_CALLBACK, which responseOf()
    // reports as Cancelled.
    return static_cast<Transfer*>(user)->exchange->cancelled() ? 1 : 0;
}

HttpResponse responseOf(Transfer& t, CURLcode code) {
    HttpResponse r;
    if (code == CURLE_OK) {
        // Any complete HTTP reply counts as answered, a 404 or 500 too; the caller has to look at
        // the status.
        r.outcome = HttpOutcome::Answered;
        curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &r.status);
        r.body = std::move(t.body);
        return r;
    }
    // The buffer holds the more detailed text, but libcurl does not fill it for every error.
    r.error = t.error[0] ? t.error : curl_easy_strerror(code);
    switch (code) {
        case CURLE_COULDNT_RESOLVE_HOST:
        case CURLE_COULDNT_RESOLVE_PROXY:
        case CURLE_COULDNT_CONNECT:
            r.outcome = HttpOutcome::ConnectFailed;
            break;
        case CURLE_OPERATION_TIMEDOUT:
            r.outcome = HttpOutcome::TimedOut;
            break;
        case CURLE_FILESIZE_EXCEEDED:
            r.outcome = HttpOutcome::TooLarge;
            break;
        case CURLE_WRITE_ERROR:
            // onBody() causes this same code when it refuses data; its flag tells that case from
            // other write errors.
            r.outcome = t.tooLarge ? HttpOutcome::TooLarge : HttpOutcome::Failed;
            break;
        case CURLE_UNSUPPORTED_PROTOCOL: {
            // A redirect to a scheme we do not follow; otherwise a reply that is not HTTP.
            long status = 0;
            curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &status);
            // A last status of 302 gives Refused; 0, when no reply came, gives Failed.
            r.outcome = status >= 300 && status < 400 ? HttpOutcome::Refused : HttpOutcome::Failed;
            break;
        }
        case CURLE_URL_MALFORMAT:
        case CURLE_TOO_MANY_REDIRECTS:
            r.outcome = HttpOutcome::Refused;
            break;
        case CURLE_ABORTED_BY_CALLBACK:
            r.outcome = HttpOutcome::Cancelled;
            break;
        default:
            r.outcome = HttpOutcome::Failed;
            break;
    }
    // Size errors come from libcurl's own check or from onBody(); both get the same message.
    if (r.outcome == HttpOutcome::TooLarge)
        r.error = "body larger than " + std::to_string(t.exchange->request.maxBodyBytes) + " bytes";
    return r;
}
}  // namespace

// The worker thread and its libcurl multi handle. New requests come in under the mutex; every
// libcurl call happens on the worker thread.
struct CurlHttp::Worker {
    explicit Worker(const HttpOptions& options) : options(options) {
        // A static local is initialised once, even with several clients, and before the first
        // multi handle is made.
        static const GlobalInit init;
        multi = curl_multi_init();
        // Started last, since run() uses the multi handle straight away.
        thread = std::jthread([this](std::stop_token stop) { run(stop); });
    }
    ~Worker() {
        // The order matters: the stop request comes before the wake-up, so the woken loop sees it,
        // and after the join nothing else touches the lists. Exchanges still open are then
        // finished as Cancelled, on the destroying thread.
        thread.request_stop();
        curl_multi_wakeup(multi);
        thread.join();
        for (auto& [easy, t] : running) {
            curl_multi_remove_handle(multi, easy);
            t->exchange->finish({.outcome = HttpOutcome::Cancelled, .error = "client closed"});
        }
        // Frees the easy handles, already detached, before the multi handle is cleaned up.
        running.clear();
        for (auto& x : incoming)
            x->finish({.outcome = HttpOutcome::Cancelled, .error = "client closed"});
        curl_multi_cleanup(multi);
    }

    void add(std::shared_ptr<HttpExchange> x) {
        {
            std::lock_guard lock(mutex);
            incoming.push_back(std::move(x));
        }
        // Cuts the worker's poll short; libcurl allows this call from any thread.
        curl_multi_wakeup(multi);
    }

    void begin(std::shared_ptr<HttpExchange> x) {
        auto t = std::make_unique<Transfer>();
        t->exchange = std::move(x);
        t->easy = curl_easy_init();
        CURL* e = t->easy;
        curl_easy_setopt(e, CURLOPT_URL, t->exchange->request.url.c_str());
        curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
        // The first address may be plain http, but a redirect is followed only to https.
        curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "https");
        curl_easy_setopt(e, CURLOPT_MAXREDIRS, static_cast<long>(kMaxRedirects));
        curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS,
                         static_cast<long>(options.connectTimeout.count()));
        curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, static_cast<long>(options.totalTimeout.count()));
        // Stops a body whose announced length is too large before it is read; onBody() counts the
        // bytes of those that announce none.
        curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE,
                         static_cast<curl_off_t>(t->exchange->request.maxBodyBytes));
        // Keeps libcurl from using signals for timeouts, which is needed in a program with several
        // threads.
        curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(e, CURLOPT_USERAGENT, APP_DATA_DIR_NAME "/" APP_VERSION);
        curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, onBody);
        // The pointer stays valid when the unique_ptr moves into the map below.
        curl_easy_setopt(e, CURLOPT_WRITEDATA, t.get());
        // Progress calls are off by default, and without them onProgress() would not run.
        curl_easy_setopt(e, CURLOPT_NOPROGRESS, 0L);
        curl_easy_setopt(e, CURLOPT_XFERINFOFUNCTION, onProgress);
        curl_easy_setopt(e, CURLOPT_XFERINFODATA, t.get());
        curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t->error);
        if (curl_multi_add_handle(multi, e) != CURLM_OK) {
            // The transfer never reached the map, so returning destroys it and its handle.
            t->exchange->finish({.outcome = HttpOutcome::Failed, .error = "cannot start"});
            return;
        }
        running.emplace(e, std::move(t));
    }

    void end(CURL* easy, CURLcode code) {
        auto it = running.find(easy);
        if (it == running.end()) return;
        curl_multi_remove_handle(multi, easy);
        Transfer& t = *it->second;
        // responseOf() still reads from the easy handle, so the transfer is erased only
        // afterwards.
        t.exchange->finish(responseOf(t, code));
        running.erase(it);
    }

    void run(const std::stop_token& stop) {
        while (!stop.stop_requested()) {
            std::vector<std::shared_ptr<HttpExchange>> fresh;
            {
                std::lock_guard lock(mutex);
                // Taking the whole list at once keeps the lock short, so add() does not wait while
                // transfers are set up.
                fresh.swap(incoming);
            }
            for (auto& x : fresh) {
                if (x->cancelled())
                    x->finish({.outcome = HttpOutcome::Cancelled, .error = "cancelled"});
                else
                    begin(std::move(x));
            }
            // A cancelled request whose transfer is stuck in connect ends here too.
            std::vector<CURL*> gone;
            // Collected first, because end() erases from the map this loop walks.
            for (auto& [easy, t] : running)
                if (t->exchange->cancelled()) gone.push_back(easy);
            for (CURL* easy : gone) end(easy, CURLE_ABORTED_BY_CALLBACK);

            int stillRunning = 0;
            curl_multi_perform(multi, &stillRunning);
            int left = 0;
            // Detaching the handle makes msg invalid, so end() gets the handle and the result by
            // value.
            while (CURLMsg* msg = curl_multi_info_read(multi, &left))
                if (msg->msg == CURLMSG_DONE) end(msg->easy_handle, msg->data.result);
            // Returns on socket activity, on a wake-up or after the idle time, so a cancelled
            // request is noticed even when its connection is silent.
            curl_multi_poll(multi, nullptr, 0, kIdlePollMs, nullptr);
        }
    }

    HttpOptions options;
    CURLM* multi = nullptr;
    std::mutex mutex;
    std::vector<std::shared_ptr<HttpExchange>> incoming;
    std::map<CURL*, std::unique_ptr<Transfer>> running;
    std::jthread thread;
};

CurlHttp::CurlHttp(HttpOptions options)
    : options_(options), worker_(std::make_unique<Worker>(options_)) {}

// Defaulted here, where Worker is a complete type and can be destroyed.
CurlHttp::~CurlHttp() = default;

void CurlHttp::start(std::shared_ptr<HttpExchange> exchange) {
    worker_->add(std::move(exchange));
}

}  // namespace engine
