#include "dialogs/ReadMoreGames.h"

#include "app/AppParams.h"
#include "app/Logs.h"
#include "dialogs/RemoteLimits.h"
#include "engine/SceneTree.h"
#include "engine/http/Http.h"

namespace dialogs {

std::string ReadMoreGames::defaultUrl() {
    const std::string server = app::AppParams::deployment().get("moreGamesServer");
    // The path is not appended to an empty server, since readServerCopyLocal() recognises a
    // missing setting by the empty URL.
    return server.empty() ? std::string() : server + kPath;
}

void ReadMoreGames::readServerCopyLocal() {
    if (URL.empty()) {
        tree()->services().http().noEndpoint("moreGamesServer");
        return;
    }
    startTask(download());
}

engine::Task ReadMoreGames::download() {
    // The first frame is drawn before the network helper starts.
    co_await engine::nextFrame();
    engine::HttpCall call =
        tree()->services().http().get({getURL(), RemoteLimits::maxAnswerBytes()});
    while (!call.ready()) co_await engine::wait(engine::HttpCall::kPollSeconds);
    // A failed request has an empty body, written like any other.
    const std::string body = call.take().body;
    std::size_t from = 0;
    for (std::size_t at; (at = body.find('\n', from)) != std::string::npos; from = at + 1)
        app::Logs::info(body.substr(from, at - from));
    app::Logs::info(body.substr(from));
}

}  // namespace dialogs
