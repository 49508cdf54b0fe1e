/*
 * Answers HTTP requests over loopback sockets with prepared replies or deliberate faults. One
 * thread accepts connections and starts a thread for each; that thread reads the request head,
 * records its target, looks up the route and writes the reply. Routes, recorded targets and the
 * list of open client sockets are shared between the test and these threads, so they are used
 * under one mutex. Destruction stops accepting first, then cuts the open connections, then joins
 * the serving threads.
 */
#include "tests/engine/HttpTestServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>
#include <vector>

namespace engine::test {

namespace {
sockaddr_in loopback(int port) {
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(static_cast<std::uint16_t>(port));
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return a;
}

// Binding to port 0 lets the kernel choose a free port, and getsockname then reads the chosen
// number back into the caller's variable. The caller owns the returned descriptor.
int listenOnFreePort(int& port) {
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) throw std::runtime_error("socket");
    sockaddr_in a = loopback(0);
    if (::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || ::listen(fd, 16) != 0) {
        ::close(fd);
        throw std::runtime_error("bind");
    }
    socklen_t len = sizeof a;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len);
    port = ntohs(a.sin_port);
    return fd;
}

bool sendAll(int fd, const std::string& s) {
    std::size_t sent = 0;
    while (sent < s.size()) {
        // A send may take only part of the data, so the loop continues from what went out.
        // MSG_NOSIGNAL turns a client that has hung up into an error return; the default SIGPIPE
        // would end the test process.
        const ssize_t n = ::send(fd, s.data() + sent, s.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) return false;
        sent += static_cast<std::size_t>(n);
    }
    return true;
}

const char* reason(int status) {
    switch (status) {
        case 200:
            return "OK";
        case 302:
            return "Found";
        case 404:
            return "Not Found";
        case 500:
            return "Internal Server Error";
        case 503:
            return "Service Unavailable";
        default:
            return "Status";
    }
}
}  // namespace

HttpTestServer::HttpTestServer() {
    listenFd_ = listenOnFreePort(port_);
    acceptor_ = std::thread([this] { acceptLoop(); });
}

HttpTestServer::~HttpTestServer() {
    stopping_ = true;
    stopped_.notify_all();
    ::shutdown(listenFd_, SHUT_RDWR);
    // Joined before the lists below are walked, so no client or thread can be added to them any
    // more.
    acceptor_.join();
    {
        std::lock_guard lock(mutex_);
        // Shutdown wakes a thread blocked in recv or send but leaves the descriptor open; the
        // serving thread closes it itself.
        for (int fd : clients_) ::shutdown(fd, SHUT_RDWR);
    }
    // Joined without the mutex, because each serving thread takes it to finish and would otherwise
    // wait for this one for ever.
    for (auto& t : threads_) t.join();
    ::close(listenFd_);
}

std::string HttpTestServer::base() const {
    return "http://127.0.0.1:" + std::to_string(port_);
}

void HttpTestServer::route(const std::string& path, Route r) {
    std::lock_guard lock(mutex_);
    routes_[path] = std::move(r);
}

std::vector<std::string> HttpTestServer::targets() const {
    std::lock_guard lock(mutex_);
    return targets_;
}

std::string HttpTestServer::refusedBase() {
    int port = 0;
    const int fd = listenOnFreePort(port);
    ::close(fd);
    return "http://127.0.0.1:" + std::to_string(port);
}

void HttpTestServer::acceptLoop() {
    while (!stopping_) {
        const int fd = ::accept4(listenFd_, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0) {
            if (stopping_) return;
            continue;
        }
        std::lock_guard lock(mutex_);
        // The client is listed before its thread starts, and the lock is held until the thread is
        // stored, so the thread's own clean-up cannot run in between.
        clients_.push_back(fd);
        threads_.emplace_back([this, fd] {
            serve(fd);
            std::lock_guard done(mutex_);
            // Removed and closed under one lock, so the destructor never shuts down a number the
            // kernel has since given to another descriptor.
            std::erase(clients_, fd);
            ::close(fd);
        });
    }
}

HttpTestServer::Route HttpTestServer::routeFor(const std::string& target) const {
    // "/a?x=1" has its '?' at 2 and gives "/a"; without a '?' find returns npos and the whole
    // target is the path.
    const std::string path = target.substr(0, target.find('?'));
    std::lock_guard lock(mutex_);
    auto it = routes_.find(path);
    if (it != routes_.end()) return it->second;
    return Route{.status = 404, .body = "no such page"};
}

bool HttpTestServer::sleepUnlessStopped(std::chrono::milliseconds d) {
    std::unique_lock lock(mutex_);
    // wait_for returns the value of the predicate, true when stopping, so the negation is true
    // only after a full, undisturbed wait.
    return !stopped_.wait_for(lock, d, [this] { return stopping_.load(); });
}

void HttpTestServer::serve(int fd) {
    std::string request;
    char buffer[4096];
    // The head may arrive in several pieces, so reading goes on until the blank line. A request
    // body is not waited for.
    while (request.find("\r\n\r\n") == std::string::npos) {
        const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
        if (n <= 0) return;
        request.append(buffer, static_cast<std::size_t>(n));
    }
    const auto firstSpace = request.find(' ');
    const auto secondSpace = request.find(' ', firstSpace + 1);
    // In "GET /a?x=1 HTTP/1.1" the spaces are at 3 and 10, so 10 - 3 - 1 = 6 characters from 4 on
    // give "/a?x=1".
    const std::string target = request.substr(firstSpace + 1, secondSpace - firstSpace - 1);
    {
        std::lock_guard lock(mutex_);
        // Recorded before any reply is sent, so a test that has its answer also finds the target
        // in the list.
        targets_.push_back(target);
    }
    const Route r = routeFor(target);
    // The blank line that ends the headers is left to the cases that use this head.
    const std::string head = "HTTP/1.1 " + std::to_string(r.status) + " " + reason(r.status) +
                             "\r\nContent-Type: " + r.contentType +
                             "\r\nContent-Length: " + std::to_string(r.body.size()) +
                             "\r\nConnection: close\r\n";
    switch (r.fault) {
        case Fault::None:
            sendAll(fd, head + "\r\n" + r.body);
            break;
        case Fault::NeverAnswer:
            sleepUnlessStopped(std::chrono::hours(1));
            break;
        case Fault::Trickle:
            if (!sendAll(fd, head + "\r\n")) return;
            for (char c : r.body)
                if (!sleepUnlessStopped(std::chrono::milliseconds(200)) ||
                    !sendAll(fd, std::string(1, c)))
                    return;
            break;
        case Fault::Garbage:
            sendAll(fd, "\x01\x02 not http at all\r\n\r\n" + r.body);
            break;
        case Fault::Redirect:
            sendAll(fd, "HTTP/1.1 302 Found\r\nLocation: " + r.body +
                            "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
            break;
        case Fault::Endless:
            if (!sendAll(fd, "HTTP/1.1 200 OK\r\nContent-Type: " + r.contentType +
                                 "\r\nConnection: close\r\n\r\n"))
                return;
            // Without a Content-Length the client learns of the end only when the connection
            // closes. The loop ends when the client hangs up or the server stops.
            while (!stopping_.load() && sendAll(fd, r.body)) {
            }
            break;
        case Fault::Gzip:
            sendAll(fd, "HTTP/1.1 200 OK\r\nContent-Encoding: gzip\r\nContent-Length: " +
                            std::to_string(r.body.size()) + "\r\nConnection: close\r\n\r\n" +
                            r.body);
            break;
    }
}

}  // namespace engine::test
