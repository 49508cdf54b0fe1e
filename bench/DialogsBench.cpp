// The dialogs' network side: a frame while a request is on its way, a request to a local
// server and back, the downloaded picture's way into the store (decode, PNG, Base64), and the
// game's memory while hostile answers arrive.
#include <arpa/inet.h>
#include <benchmark/benchmark.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>
#include <zlib.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <thread>

#include "engine/Base64.h"
#include "engine/http/HelperHttp.h"
#include "engine/http/ScriptedHttp.h"
#include "nethelper/PictureCodec.h"
#include "tests/engine/HttpTestServer.h"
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

namespace {

long residentKb() {
    long kb = 0;
    if (FILE* f = std::fopen("/proc/self/status", "r")) {
        char line[256];
        while (std::fgets(line, sizeof line, f))
            if (std::sscanf(line, "VmRSS: %ld", &kb) == 1) break;
        std::fclose(f);
    }
    return kb;
}

std::string pngClaiming(std::uint32_t w, std::uint32_t h) {
    std::string png = *nethelper::PictureCodec::encodePng(engine::Image(2, 2, 0xff000000));
    for (int i = 0; i < 4; ++i) {
        png[16 + i] = static_cast<char>(w >> (24 - 8 * i));
        png[20 + i] = static_cast<char>(h >> (24 - 8 * i));
    }
    const auto crc = crc32(0, reinterpret_cast<const Bytef*>(png.data() + 12), 17);
    for (int i = 0; i < 4; ++i) png[29 + i] = static_cast<char>(crc >> (24 - 8 * i));
    return png;
}

std::string gzipOfZeros(int megabytes) {
    z_stream z{};
    deflateInit2(&z, 9, Z_DEFLATED, 16 + MAX_WBITS, 9, Z_DEFAULT_STRATEGY);
    const std::string zeros(1 << 20, '\0');
    std::string out(4 << 20, '\0');
    z.next_out = reinterpret_cast<Bytef*>(out.data());
    z.avail_out = static_cast<uInt>(out.size());
    for (int i = 0; i < megabytes; ++i) {
        z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(zeros.data()));
        z.avail_in = static_cast<uInt>(zeros.size());
        deflate(&z, i + 1 == megabytes ? Z_FINISH : Z_NO_FLUSH);
    }
    out.resize(z.total_out);
    deflateEnd(&z);
    return out;
}
}  // namespace

// Hostile answers against the game's memory: a picture header claiming 65535x65535, a gzip
// bomb (1 GB of zeros), an endless body and a true 4096x4096 picture, each through the network
// helper. The game's resident memory before and after is reported; it should not move.
void BM_HostileAnswersGameMemory(benchmark::State& state) {
    using engine::test::HttpTestServer;
    // The server runs in a process of its own, so that only the client's memory is measured.
    int pipeFds[2];
    if (::pipe(pipeFds) != 0) return state.SkipWithError("no pipe");
    const pid_t serverPid = ::fork();
    if (serverPid == 0) {
        HttpTestServer server;
        server.route("/claims", {.body = pngClaiming(65535, 65535), .contentType = "image/png"});
        server.route("/bomb", {.body = gzipOfZeros(1024), .fault = HttpTestServer::Fault::Gzip});
        server.route("/endless",
                     {.body = std::string(1 << 16, 'e'), .fault = HttpTestServer::Fault::Endless});
        server.route(
            "/large",
            {.body = *nethelper::PictureCodec::encodePng(engine::Image(4096, 4096, 0xff336699)),
             .contentType = "image/png"});
        const std::string base = server.base() + "\n";
        if (::write(pipeFds[1], base.data(), base.size()) < 0) _exit(1);
        for (;;) ::pause();
    }
    ::close(pipeFds[1]);
    std::string base;
    char c = 0;
    while (::read(pipeFds[0], &c, 1) == 1 && c != '\n') base += c;
    ::close(pipeFds[0]);
    engine::HelperHttp http(
        {.connectTimeout = std::chrono::seconds(2), .totalTimeout = std::chrono::seconds(5)});
    const auto ask = [&http, &base](const char* path, engine::HttpDigest digest) {
        engine::HttpCall call = http.get({base + path, 8u << 20, digest});
        http.waitUntilAnswered(std::chrono::seconds(10));
        return call.take();
    };
    const std::pair<const char*, engine::HttpDigest> hostile[] = {
        {"/claims", engine::HttpDigest::Png},
        {"/bomb", engine::HttpDigest::None},
        {"/endless", engine::HttpDigest::None},
        {"/large", engine::HttpDigest::Png}};
    // One round first, so that the client's own first allocations are not counted.
    for (const auto& [path, digest] : hostile) ask(path, digest);
    const long before = residentKb();
    long failed = 0;
    for (auto _ : state) {
        for (const auto& [path, digest] : hostile) {
            const engine::HttpResponse r = ask(path, digest);
            failed += r.answered() ? 0 : 1;
            benchmark::DoNotOptimize(r);
        }
    }
    state.counters["game_rss_before_kb"] = static_cast<double>(before);
    state.counters["game_rss_after_kb"] = static_cast<double>(residentKb());
    state.counters["not_answered"] = static_cast<double>(failed);
    ::kill(serverPid, SIGKILL);
    ::waitpid(serverPid, nullptr, 0);
}
BENCHMARK(BM_HostileAnswersGameMemory)->Unit(benchmark::kMillisecond)->Iterations(10);
