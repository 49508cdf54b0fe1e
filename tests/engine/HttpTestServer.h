#pragma once

// A small HTTP/1.1 server on 127.0.0.1 for the tests of the HTTP client and of the dialogs
// that use it: canned answers by path, and the faults a real network brings.
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace engine::test {

class HttpTestServer {
  public:
    enum class Fault {
        None,
        NeverAnswer,  // reads the request and says nothing until the server stops
        Trickle,      // sends its headers, then one byte of the body every 200 ms
        Garbage,      // answers bytes that are not HTTP
        Redirect,     // 302 to `body` as the location
        Endless,      // headers without a length, then `body` over and over until cut off
        Gzip,         // `body` as is, said to be gzip-encoded (a compressed bomb, say)
    };
    struct Route {
        int status = 200;
        std::string body{};  // braces keep designated initializers free of warnings
        std::string contentType = "text/plain";
        Fault fault = Fault::None;
    };

    // Listens on a free port of 127.0.0.1 from construction to destruction.
    HttpTestServer();
    ~HttpTestServer();
    HttpTestServer(const HttpTestServer&) = delete;
    HttpTestServer& operator=(const HttpTestServer&) = delete;

    // "http://127.0.0.1:PORT".
    std::string base() const;
    // Requests for `path` (without the query) get `route`; others a 404 with a short body.
    void route(const std::string& path, Route r);
    // Every request target received so far ("/path?query"), in order.
    std::vector<std::string> targets() const;
    // An address on which nothing listens: connecting to it is refused.
    static std::string refusedBase();

  private:
    void acceptLoop();
    void serve(int fd);
    Route routeFor(const std::string& target) const;
    bool sleepUnlessStopped(std::chrono::milliseconds d);

    int listenFd_ = -1;
    int port_ = 0;
    std::atomic<bool> stopping_{false};
    mutable std::mutex mutex_;
    std::condition_variable stopped_;
    std::map<std::string, Route> routes_;
    std::vector<std::string> targets_;
    std::vector<int> clients_;
    std::vector<std::thread> threads_;
    std::thread acceptor_;
};

}  // namespace engine::test
