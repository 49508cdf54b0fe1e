#include "engine/Diagnostics.h"

#include <cstdio>
#include <mutex>

namespace engine {

namespace {
// Guards the capture chain and the writes: lines may come from any thread.
std::mutex& sinkMutex() {
    static std::mutex m;
    return m;
}
DiagnosticsCapture* current = nullptr;
}  // namespace

void diagnostic(std::string_view line) {
    const std::lock_guard lock(sinkMutex());
    if (current) {
        std::size_t start = 0;
        for (auto end = line.find('\n'); end != std::string_view::npos;
             start = end + 1, end = line.find('\n', start)) {
            current->lines_.emplace_back(line.substr(start, end - start));
        }
        current->lines_.emplace_back(line.substr(start));
        return;
    }
    std::string text(line);
    text += '\n';
    std::fwrite(text.data(), 1, text.size(), stderr);
    std::fflush(stderr);
}

DiagnosticsCapture::DiagnosticsCapture() {
    const std::lock_guard lock(sinkMutex());
    previous_ = current;
    current = this;
}

DiagnosticsCapture::~DiagnosticsCapture() {
    const std::lock_guard lock(sinkMutex());
    // Usually the newest capture ends first, but a capture may outlive a newer one.
    DiagnosticsCapture** link = &current;
    while (*link && *link != this) link = &(*link)->previous_;
    if (*link) *link = previous_;
}

std::vector<std::string> DiagnosticsCapture::lines() const {
    const std::lock_guard lock(sinkMutex());
    return lines_;
}

}  // namespace engine
