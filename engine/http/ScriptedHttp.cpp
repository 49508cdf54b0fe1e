/*
 * Answers HTTP requests from a table of scripted responses. A request reaches start(), which parks
 * it under a held address or passes it to deliver(); release() later sends the parked ones down
 * the same path. Addresses are looked up exactly first, then without their query, so /list?page=2
 * falls back to /list.
 */
#include "engine/http/ScriptedHttp.h"

#include <utility>

namespace engine {

void ScriptedHttp::answer(const std::string& url, HttpResponse response) {
    // A response given with only a body becomes an answer with status 200; a scripted failure
    // keeps its outcome and status.
    if (response.outcome == HttpOutcome::Pending) response.outcome = HttpOutcome::Answered;
    if (response.answered() && response.status == 0) response.status = 200;
    answers_[url] = std::move(response);
}

bool ScriptedHttp::release(const std::string& url) {
    auto it = held_.find(url);
    if (it == held_.end()) return false;
    auto waiting = std::exchange(it->second, {});
    // The hold ends here, so it parks no later requests until hold() is called again.
    held_.erase(it);
    for (auto& x : waiting) deliver(x);
    return !waiting.empty();
}

std::size_t ScriptedHttp::held() const {
    std::size_t n = 0;
    for (const auto& [url, waiting] : held_)
        for (const auto& x : waiting) n += x->cancelled() ? 0 : 1;
    return n;
}

void ScriptedHttp::start(std::shared_ptr<HttpExchange> exchange) {
    const std::string& url = exchange->request.url;
    asked_.push_back(url);
    auto it = held_.find(url);
    if (it == held_.end()) it = held_.find(url.substr(0, url.find('?')));
    if (it != held_.end()) {
        it->second.push_back(std::move(exchange));
        return;
    }
    deliver(exchange);
}

const HttpResponse* ScriptedHttp::answerFor(const std::string& url) const {
    auto it = answers_.find(url);
    if (it == answers_.end()) it = answers_.find(url.substr(0, url.find('?')));
    return it == answers_.end() ? nullptr : &it->second;
}

void ScriptedHttp::deliver(const std::shared_ptr<HttpExchange>& x) {
    if (x->cancelled()) {
        x->finish({.outcome = HttpOutcome::Cancelled, .error = "cancelled"});
        return;
    }
    // Looked up at delivery, so an answer set while the request was held still applies.
    const HttpResponse* scripted = answerFor(x->request.url);
    if (!scripted) {
        x->finish({.outcome = HttpOutcome::ConnectFailed, .error = "Couldn't connect to server"});
        return;
    }
    HttpResponse r = *scripted;
    if (r.answered() && r.body.size() > x->request.maxBodyBytes)
        r = {.outcome = HttpOutcome::TooLarge,
             .error = "body larger than " + std::to_string(x->request.maxBodyBytes) + " bytes"};
    finishWithDigest(x, std::move(r));
}

}  // namespace engine
