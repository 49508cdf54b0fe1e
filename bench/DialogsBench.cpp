// The dialogs' network side: a frame while a request is on its way, a request to a local
// server and back, and the downloaded picture's way into the store (decode, PNG, Base64).
#include <arpa/inet.h>
#include <benchmark/benchmark.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "engine/Base64.h"
#include "engine/http/HelperHttp.h"
#include "engine/http/ScriptedHttp.h"
#include "nethelper/PictureCodec.h"
#include "tools/AppContext.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;

// A socket on 127.0.0.1 that listens; with `answer` a thread answers every connection with a
// small body, without it connections wait in the backlog and nothing ever answers.
class LocalPort {
  public:
    explicit LocalPort(bool answer) : fd_(::socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a);
        ::listen(fd_, 64);
        socklen_t len = sizeof a;
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &len);
        port_ = ntohs(a.sin_port);
        if (answer) server_ = std::thread([this] { serve(); });
    }
    ~LocalPort() {
        stop_ = true;
        ::shutdown(fd_, SHUT_RDWR);
        if (server_.joinable()) server_.join();
        ::close(fd_);
    }
    std::string base() const { return "http://127.0.0.1:" + std::to_string(port_); }

  private:
    void serve() {
        static const std::string reply =
            "HTTP/1.1 200 OK\r\nContent-Length: 27\r\nConnection: close\r\n\r\n"
            "[\"1\",\"5\",\"p\",\"Hi\",\"\",\"\"]";
        char buffer[2048];
        while (!stop_) {
            const int c = ::accept(fd_, nullptr, nullptr);
            if (c < 0) continue;
            if (::recv(c, buffer, sizeof buffer, 0) > 0)
                ::send(c, reply.data(), reply.size(), MSG_NOSIGNAL);
            ::close(c);
        }
    }
    int fd_;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::thread server_;
};

// The dialogs' screen on a real client whose requests are never answered: frames keep coming.
void BM_FrameWhileAsking(benchmark::State& state) {
    const LocalPort silent(false);
    auto http = std::make_unique<engine::HelperHttp>(engine::HttpOptions{
        .connectTimeout = std::chrono::seconds(30), .totalTimeout = std::chrono::seconds(60)});
    http->setBaseAddress(silent.base());
    auto app = tools::AppContext::headless(3, nullptr, {}, std::move(http));
    app->prefs().setInt("firts_time_open_app", 1);
    app->prefs().setString("text_information2", "5;5;p;Hello;;");
    auto& tree = app->tree();
    tree.loadScreenNow("Dialogs");
    tree.runFrame(kFrame);
    for (auto _ : state) tree.runFrame(kFrame);
    state.counters["requests_on_their_way"] = static_cast<double>(app->http().pending());
}
BENCHMARK(BM_FrameWhileAsking)->Unit(benchmark::kMicrosecond);

// A small answer from a server on this machine, from the ask to the answer on this thread.
void BM_LocalRoundTrip(benchmark::State& state) {
    const LocalPort server(true);
    engine::HelperHttp http;
    const std::string url = server.base() + "/notifications.php?package=p";
    for (auto _ : state) {
        engine::HttpCall call = http.get({url});
        while (!call.ready()) std::this_thread::yield();
        benchmark::DoNotOptimize(call.take());
    }
}
BENCHMARK(BM_LocalRoundTrip)->Unit(benchmark::kMicrosecond);

// A 512 by 512 picture as it arrives (PNG) to the stored Base64 text and back to pixels.
void BM_PictureToStoreAndBack(benchmark::State& state) {
    engine::Image source(512, 512);
    for (int y = 0; y < 512; ++y)
        for (int x = 0; x < 512; ++x)
            source.at(x, y) = 0xff000000u | static_cast<std::uint32_t>(x * 131 + y * 7919);
    const std::string download = *nethelper::PictureCodec::encodePng(source);
    for (auto _ : state) {
        const auto image = nethelper::PictureCodec::decode(download);
        const std::string stored =
            engine::Base64::encode(*nethelper::PictureCodec::encodePng(*image));
        const auto shown = nethelper::PictureCodec::decode(*engine::Base64::decode(stored));
        benchmark::DoNotOptimize(shown);
    }
    state.counters["download_bytes"] = static_cast<double>(download.size());
}
BENCHMARK(BM_PictureToStoreAndBack)->Unit(benchmark::kMillisecond);

}  // namespace
