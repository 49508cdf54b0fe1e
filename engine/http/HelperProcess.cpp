/*
 * Runs the network helper as a child process and matches its answers to the waiting exchanges.
 * submit() records the work in waiting_ and writes a frame to the child's socket; that child's
 * reader thread finishes the exchanges and, when the stream ends, fails what is left or passes it
 * to a new child. mutex_ guards child_, retired_ and waiting_, and is not held during socket
 * writes or joins. An ended child moves to retired_, where it waits for its reader to be joined.
 */
#include "engine/http/HelperProcess.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <system_error>
#include <thread>
#include <utility>

#include "engine/Diagnostics.h"

extern char** environ;

namespace engine {

namespace {
// A helper that takes this long to read a request is stuck: it is ended.
constexpr timeval kSendTimeout{5, 0};

// Checks the helper's numbers before using them. An outcome outside the known range, Pending
// included, becomes Failed, and an unanswered response keeps only its outcome, status and error.
HttpResponse responseOf(wire::Response r, const HttpRequest& asked) {
    HttpResponse out;
    const bool known = r.outcome > static_cast<std::uint8_t>(HttpOutcome::Pending) &&
                       r.outcome <= static_cast<std::uint8_t>(HttpOutcome::NoEndpoint);
    out.outcome = known ? static_cast<HttpOutcome>(r.outcome) : HttpOutcome::Failed;
    out.status = r.status;
    out.error = std::move(r.error);
    if (!out.answered()) return out;
    if (asked.digest == HttpDigest::Pixels && !r.body.empty()) {
        // The copy below takes the whole body, so its size must match exactly: a picture of 2 by 3
        // pixels needs 2 * 3 * 4 = 24 bytes. An empty body never gets here and yields no picture.
        const std::size_t pixels = std::size_t{r.width} * r.height;
        if (r.width > static_cast<std::uint32_t>(asked.maxWidth) ||
            r.height > static_cast<std::uint32_t>(asked.maxHeight) || r.body.size() != pixels * 4) {
            return {.outcome = HttpOutcome::Failed,
                    .error = "the network helper sent a bad picture"};
        }
        out.picture = Image(static_cast<int>(r.width), static_cast<int>(r.height));
        std::memcpy(out.picture.pixels.data(), r.body.data(), r.body.size());
        return out;
    }
    if (asked.digest == HttpDigest::None && r.body.size() > asked.maxBodyBytes)
        return {.outcome = HttpOutcome::Failed, .error = "the network helper sent too much"};
    out.body = std::move(r.body);
    return out;
}
}  // namespace

namespace {
wire::Digest digestOf(HttpDigest d) {
    switch (d) {
        case HttpDigest::Png:
            return wire::Digest::Png;
        case HttpDigest::Pixels:
            return wire::Digest::Pixels;
        case HttpDigest::None:
            break;
    }
    return wire::Digest::None;
}

std::uint32_t clamped(long long n, long long low, long long high) {
    return static_cast<std::uint32_t>(std::clamp(n, low, high));
}
}  // namespace

wire::Request wireRequest(const HttpRequest& request, const HttpOptions& options,
                          const std::string& within) {
    constexpr long long kDayMs = 24LL * 3600 * 1000;
    // The body cap is cut to kMaxBody before the cast to signed, or a huge size_t would turn
    // negative and be clamped to 0. Timeout counts stay between 1 and 86,400,000, so 0 goes out as
    // 1.
    return {.op = wire::Op::Get,
            .digest = digestOf(request.digest),
            .maxBodyBytes =
                clamped(static_cast<long long>(std::min(request.maxBodyBytes, wire::kMaxBody)), 0,
                        wire::kMaxBody),
            .connectTimeoutMs = clamped(options.connectTimeout.count(), 1, kDayMs),
            .totalTimeoutMs = clamped(options.totalTimeout.count(), 1, kDayMs),
            .maxWidth = clamped(request.maxWidth, 0, 1 << 14),
            .maxHeight = clamped(request.maxHeight, 0, 1 << 14),
            .url = request.url,
            .within = within};
}

wire::Request wireAddress(const std::string& url, const std::string& base) {
    return {.op = wire::Op::Address, .url = url, .within = base};
}

wire::Request wireDecode(const HttpRequest& request, std::string bytes) {
    wire::Request r = wireRequest(request, {}, {});
    r.op = wire::Op::Decode;
    r.url.clear();
    r.input = std::move(bytes);
    return r;
}

// Shared, so that a thread still writing keeps fd open after the child is retired. The reader must
// be joined before the last owner lets go, since destroying a joinable std::thread terminates the
// program.
struct HelperProcess::Child {
    pid_t pid = 0;
    int fd = -1;
    std::thread reader;
    std::atomic<bool> finished{false};
    ~Child() {
        if (fd >= 0) ::close(fd);
    }
};

std::filesystem::path HelperProcess::defaultProgram() {
    std::error_code ec;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return (ec ? std::filesystem::path(".") : exe.parent_path()) / APP_DATA_DIR_NAME "-net";
}

HelperProcess::HelperProcess(std::filesystem::path program) : program_(std::move(program)) {}

HelperProcess::~HelperProcess() {
    std::vector<std::shared_ptr<Child>> children;
    {
        // With waiting_ emptied and child_ moved out under the lock, a reader that reaches ended()
        // has nothing to resend and starts no new helper.
        std::lock_guard lock(mutex_);
        for (auto& [id, w] : waiting_)
            w.exchange->finish({.outcome = HttpOutcome::Cancelled, .error = "client closed"});
        waiting_.clear();
        if (child_) children.push_back(std::move(child_));
        for (auto& c : retired_) children.push_back(std::move(c));
        retired_.clear();
    }
    // The helper reads the end of its input and leaves; its reader sees the end too.
    for (auto& c : children) ::shutdown(c->fd, SHUT_RDWR);
    for (auto& c : children)
        if (c->reader.joinable()) c->reader.join();
}

int HelperProcess::pid() const {
    std::lock_guard lock(mutex_);
    return child_ ? static_cast<int>(child_->pid) : 0;
}

HelperProcess::Child* HelperProcess::running() {
    if (child_) return child_.get();
    int fds[2];
    // Both ends close on exec, so the helper keeps only the copy made as its descriptor 0 and does
    // not inherit the game's end.
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, fds) != 0) return nullptr;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], 0);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    const std::string path = program_.string();
    char* argv[] = {const_cast<char*>(path.c_str()), nullptr};
    pid_t pid = 0;
    const int failed = posix_spawn(&pid, path.c_str(), &actions, nullptr, argv, environ);
    // The game's copy of the helper's end is closed next; if it stayed open, the reader would not
    // see the stream end when the helper exits.
    posix_spawn_file_actions_destroy(&actions);
    ::close(fds[1]);
    // posix_spawn returns the error number itself. The warning is given once, but every later call
    // tries to start the helper again.
    if (failed != 0) {
        ::close(fds[0]);
        if (!std::exchange(warned_, true))
            diagnostic("The network helper " + path + " cannot start: " + std::strerror(failed));
        return nullptr;
    }
    ::setsockopt(fds[0], SOL_SOCKET, SO_SNDTIMEO, &kSendTimeout, sizeof kSendTimeout);
    auto child = std::make_shared<Child>();
    child->pid = pid;
    child->fd = fds[0];
    Child* c = child.get();
    child->reader = std::thread([this, c] { readAnswers(c); });
    child_ = std::move(child);
    return c;
}

// Releases the mutex during the joins, so guarded state may change across this call; submit()
// makes it before touching any. Only readers that have set finished, their last step, are joined,
// which keeps the wait short.
void HelperProcess::joinFinished(std::unique_lock<std::mutex>& lock) {
    std::vector<std::shared_ptr<Child>> done;
    std::erase_if(retired_, [&done](std::shared_ptr<Child>& c) {
        if (!c->finished.load()) return false;
        done.push_back(std::move(c));
        return true;
    });
    lock.unlock();
    for (auto& c : done)
        if (c->reader.joinable()) c->reader.join();
    lock.lock();
}

void HelperProcess::submit(std::shared_ptr<HttpExchange> exchange, wire::Request request) {
    std::unique_lock lock(mutex_);
    joinFinished(lock);
    request.id = nextId_++;
    if (nextId_ == 0) nextId_ = 1;
    Child* c = running();
    if (!c) {
        exchange->finish(
            {.outcome = HttpOutcome::Failed, .error = "the network helper cannot start"});
        return;
    }
    const std::uint32_t id = request.id;
    // Encoded before the request is moved away, and recorded before it is written, so that the
    // reader finds the entry however fast the answer comes. The stored request serves a resend.
    const std::string frame = wire::encode(request);
    waiting_.emplace(id, Waiting{std::move(exchange), std::move(request), c});
    // Keeps the socket open during the write, even if the reader retires this child meanwhile.
    const std::shared_ptr<Child> keep = child_;
    lock.unlock();
    // Written without the lock, which the reader needs to take answers while the helper may be
    // writing one. A helper that does not read is ended, and its work reported failed.
    if (!wire::writeFrame(keep->fd, frame)) ::kill(keep->pid, SIGKILL);
}

void HelperProcess::readAnswers(Child* child) {
    bool idle = false;
    bool broken = false;
    while (auto frame = wire::readFrame(child->fd)) {
        // One message that does not decode ends the reading and gets the helper killed; idle stays
        // false, so its work is failed and not resent.
        auto answer = wire::decodeResponse(*frame);
        if (!answer) {
            broken = true;
            break;
        }
        if (answer->outcome == wire::kIdle) {
            idle = true;
            break;
        }
        std::lock_guard lock(mutex_);
        const auto it = waiting_.find(answer->id);
        // An id that is unknown, or whose work now belongs to another child, is ignored.
        if (it == waiting_.end() || it->second.child != child) continue;
        HttpExchange& x = *it->second.exchange;
        if (x.cancelled())
            x.finish({.outcome = HttpOutcome::Cancelled, .error = "cancelled"});
        else
            x.finish(responseOf(std::move(*answer), x.request));
        waiting_.erase(it);
    }
    if (broken) ::kill(child->pid, SIGKILL);
    // Retires the child before waiting for its exit, so new work can go to another helper
    // meanwhile.
    ended(child, idle);
    int status = 0;
    while (::waitpid(child->pid, &status, 0) < 0 && errno == EINTR) {
    }
    child->finished.store(true);
}

void HelperProcess::ended(Child* child, bool idle) {
    std::vector<std::pair<std::shared_ptr<Child>, std::string>> resend;
    {
        std::lock_guard lock(mutex_);
        // Must come before running() below, which returns child_ as long as it is set. Once the
        // destructor has taken child_, nothing is retired here.
        if (child_.get() == child) retired_.push_back(std::move(child_));
        for (auto it = waiting_.begin(); it != waiting_.end();) {
            Waiting& w = it->second;
            if (w.child != child) {
                ++it;
                continue;
            }
            if (idle && !w.exchange->cancelled()) {
                // Never read: the next helper does it.
                if (Child* next = running()) {
                    // The entry keeps its id, so the new helper's answer is found under the same
                    // key.
                    w.child = next;
                    resend.emplace_back(child_, wire::encode(w.request));
                    ++it;
                    continue;
                }
            }
            w.exchange->finish(
                {.outcome = w.exchange->cancelled() ? HttpOutcome::Cancelled : HttpOutcome::Failed,
                 .error = "the network helper ended before it answered"});
            it = waiting_.erase(it);
        }
    }
    // Written without the mutex, which the new reader needs. If a write fails, the new helper is
    // killed and its own reader settles the work.
    for (auto& [c, frame] : resend)
        if (!wire::writeFrame(c->fd, frame)) ::kill(c->pid, SIGKILL);
}

}  // namespace engine
