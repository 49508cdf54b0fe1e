/*
 * Keeps links and texts in memory, reporting success, and answers package queries from a preset
 * list.
 */
#include "engine/launcher/RecordingLauncher.h"

#include <stdexcept>

namespace engine {

bool RecordingLauncher::openUrl(const std::string& url) {
    urls_.push_back(url);
    return true;
}

void RecordingLauncher::share(const std::string& text) {
    shared_.push_back(text);
}

bool RecordingLauncher::copyToClipboard(const std::string& text) {
    clipboard_ = text;
    shared_.push_back(text);
    return true;
}

bool RecordingLauncher::canLaunch(const std::string& package) {
    // A set failure wins over the installed list and stays for later queries.
    if (failure_) throw std::runtime_error(*failure_);
    return installed_.count(package) > 0;
}

}  // namespace engine
