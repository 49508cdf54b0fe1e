#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/http/HelperWire.h"
#include "engine/http/Http.h"

namespace engine {

// The network helper as the game sees it: a process of ours (nethelper/) that makes the
// requests and decodes the pictures, started when the first work is due and leaving by itself
// once idle. It talks over a socket in bounded frames; one thread per helper reads its
// answers, blocked until one comes, and goes with the helper. A helper that ends with work
// unanswered (a hostile answer broke it) has that work reported as failed; work it never read
// before it left idle goes to the next one.
// The helper's form of `request`: a GET with the client's timeouts, its redirects kept
// within `within` when that is not empty.
wire::Request wireRequest(const HttpRequest& request, const HttpOptions& options,
                          const std::string& within);
// `url` as sent to the base address `base`, which the helper builds.
wire::Request wireAddress(const std::string& url, const std::string& base);
// A picture to decode: `bytes` made into what `request`'s digest asks for, without network.
wire::Request wireDecode(const HttpRequest& request, std::string bytes);

class HelperProcess {
  public:
    // The helper program: beside the running one, as its data is.
    static std::filesystem::path defaultProgram();

    explicit HelperProcess(std::filesystem::path program = defaultProgram());
    // Ends what is still on its way as cancelled and stops the helper.
    ~HelperProcess();
    HelperProcess(const HelperProcess&) = delete;
    HelperProcess& operator=(const HelperProcess&) = delete;

    // Sends `request` (its id is set here); exchange->finish() is called from the reader
    // thread with its answer.
    void submit(std::shared_ptr<HttpExchange> exchange, wire::Request request);
    // The running helper's process id; 0 when none runs.
    int pid() const;

  private:
    struct Child;
    struct Waiting {
        std::shared_ptr<HttpExchange> exchange;
        wire::Request request;
        Child* child;
    };
    // With the mutex held: the running helper, started when there is none; null when it
    // cannot be started.
    Child* running();
    void send(Waiting& w);
    void readAnswers(Child* child);
    void ended(Child* child, bool idle);
    void joinFinished(std::unique_lock<std::mutex>& lock);

    const std::filesystem::path program_;
    mutable std::mutex mutex_;
    std::uint32_t nextId_ = 1;
    std::shared_ptr<Child> child_;
    std::vector<std::shared_ptr<Child>> retired_;
    std::map<std::uint32_t, Waiting> waiting_;
    bool warned_ = false;
};

}  // namespace engine
