// The program's network helper: the requests of the notification service, the picture host
// and the games list, and the decoding of the pictures they bring, run here, in a process of
// their own under a memory limit, so that nothing a server sends can reach the game's memory.
// It talks to the game over the socket it is given as its standard input, in the frames of
// engine/http/HelperWire.h, and leaves when the game closes it or when it has been idle.
#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <string>

#include "engine/http/HelperWire.h"
#include "engine/http/Http.h"
#include "nethelper/Fetcher.h"
#include "nethelper/PictureCodec.h"

namespace {
using engine::HttpOutcome;
using engine::wire::Digest;
using engine::wire::Request;
using engine::wire::Response;

constexpr int kSocket = 0;
// Room for work beyond the code the helper starts with: a picture of the largest size read
// row by row, a body at its cap and a few connections.
constexpr long kWorkingBytes = 64L << 20;
constexpr int kIdleMs = 2000;

// The address space now, plus the working room.
void limitMemory() {
#ifndef NETHELPER_NO_MEMORY_LIMIT
    // One malloc arena: each thread's own would reserve 64 MB of address space.
    mallopt(M_ARENA_MAX, 1);
    long pages = 0;
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld", &pages) != 1) pages = 0;
        std::fclose(f);
    }
    const rlim_t limit = static_cast<rlim_t>(pages) * static_cast<rlim_t>(sysconf(_SC_PAGESIZE)) +
                         static_cast<rlim_t>(kWorkingBytes);
    const rlimit r{limit, limit};
    setrlimit(RLIMIT_AS, &r);
#endif
}

// The body made into what the request's digest asks for.
void digest(const Request& r, Response& out) {
    if (r.digest == Digest::None) return;
    std::string error;
    std::string body;
    if (r.digest == Digest::Png) {
        const auto image = nethelper::PictureCodec::decode(
            out.body, nethelper::PictureCodec::kMaxSide, nethelper::PictureCodec::kMaxSide,
            static_cast<long>(engine::wire::kMaxStoredPixels), &error);
        if (image)
            if (auto png = nethelper::PictureCodec::encodePng(*image, &error))
                body = std::move(*png);
    } else {
        const int w = static_cast<int>(std::min<std::uint32_t>(r.maxWidth, 1u << 14));
        const int h = static_cast<int>(std::min<std::uint32_t>(r.maxHeight, 1u << 14));
        const long budget = static_cast<long>(engine::wire::kMaxShownPixels);
        if (const auto image = nethelper::PictureCodec::decode(out.body, w, h, budget, &error)) {
            body.assign(reinterpret_cast<const char*>(image->pixels.data()),
                        image->pixels.size() * 4);
            out.width = static_cast<std::uint32_t>(image->width);
            out.height = static_cast<std::uint32_t>(image->height);
        }
    }
    out.body = std::move(body);
    out.error = std::move(error);
}

void send(const Response& r) {
    // The game gone: nothing left to do.
    if (!engine::wire::writeFrame(kSocket, engine::wire::encode(r))) _exit(0);
}
}  // namespace

int main() {
    limitMemory();
    std::map<std::uint32_t, Request> asked;
    nethelper::Fetcher fetcher([&asked](Response r) {
        const auto it = asked.find(r.id);
        if (it == asked.end()) return;
        if (r.outcome == static_cast<std::uint8_t>(HttpOutcome::Answered) && r.status < 400)
            digest(it->second, r);
        asked.erase(it);
        send(r);
    });
    auto idleSince = std::chrono::steady_clock::now();
    for (;;) {
        const bool readable = fetcher.poll(kSocket, kIdleMs);
        if (readable) {
            auto frame = engine::wire::readFrame(kSocket);
            if (!frame) return 0;  // the game closed its end
            auto request = engine::wire::decodeRequest(*frame);
            if (!request) return 1;
            if (request->op == engine::wire::Op::Decode) {
                Response r{.id = request->id,
                           .outcome = static_cast<std::uint8_t>(HttpOutcome::Answered),
                           .status = 200,
                           .body = std::move(request->input)};
                request->input.clear();
                digest(*request, r);
                send(r);
            } else if (request->op == engine::wire::Op::Address) {
                const auto address = nethelper::addressAt(request->url, request->within);
                Response r{.id = request->id, .status = 0};
                r.outcome = static_cast<std::uint8_t>(address ? HttpOutcome::Answered
                                                              : HttpOutcome::Refused);
                if (address)
                    r.body = *address;
                else
                    r.error = "not a URL";
                send(r);
            } else {
                request->input.clear();
                const Request copy = *request;
                asked.emplace(request->id, copy);
                fetcher.start(std::move(*request));
            }
        }
        const auto now = std::chrono::steady_clock::now();
        if (!fetcher.idle() || readable) {
            idleSince = now;
        } else if (now - idleSince >= std::chrono::milliseconds(kIdleMs)) {
            send({.outcome = engine::wire::kIdle});
            return 0;
        }
    }
}
