/*
 * Points the run's requests at another base address and, after a wait, takes turns blocking for
 * answers and running frames.
 */
#include "tools/HttpCommands.h"

#include "dialogs/RemoteLimits.h"
#include "engine/http/Http.h"
#include "tools/AppContext.h"

namespace tools {

namespace {
// Frames enough for a few rounds of answers and the requests they start.
constexpr int kMaxSettleFrames = 120;
}  // namespace

bool setHttpBase(AppContext& app, const std::string& url, std::string& error) {
    engine::Http& http = app.http();
    const std::string before = http.baseAddress();
    http.setBaseAddress(url);
    const bool web = url.starts_with("http://") || url.starts_with("https://");
    // sentAddress works with the base address in place, so the new one is set before this test and
    // the old one put back when it fails.
    if (web && !http.sentAddress("https://example.com/").empty()) return true;
    http.setBaseAddress(before);
    error = "http-base wants an http or https address, not \"" + url + "\"";
    return false;
}

void settleHttp(AppContext& app, const std::function<void()>& runFrame) {
    engine::Http& http = app.http();
    const auto limit = dialogs::RemoteLimits::options().totalTimeout + std::chrono::seconds(1);
    // The cap ends the loop even when each answer starts another request.
    for (int i = 0; i < kMaxSettleFrames && http.pending() > 0; ++i) {
        if (!http.waitUntilAnswered(limit)) return;
        runFrame();
    }
}

}  // namespace tools
