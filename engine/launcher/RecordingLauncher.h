#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/launcher/Launcher.h"

namespace engine {

// The launcher of tests and scripted runs: opens nothing and remembers everything asked of it.
class RecordingLauncher final : public Launcher {
  public:
    bool openUrl(const std::string& url) override;
    void share(const std::string& text) override;
    bool copyToClipboard(const std::string& text) override;
    bool canLaunch(const std::string& package) override;
    std::string installerName() const override { return installer_; }

    // Links asked to open, in order.
    const std::vector<std::string>& urls() const { return urls_; }
    // Texts shared through the share sheet or put on the clipboard, in order.
    const std::vector<std::string>& shared() const { return shared_; }
    const std::string& clipboard() const { return clipboard_; }

    void setInstaller(std::string name) { installer_ = std::move(name); }
    void setInstalled(const std::string& package) { installed_.insert(package); }
    // Makes canLaunch throw with this message, as a failing system query does.
    void failQueries(std::string message) { failure_ = std::move(message); }

  private:
    std::vector<std::string> urls_;
    std::vector<std::string> shared_;
    std::string clipboard_;
    std::string installer_;
    std::set<std::string> installed_;
    std::optional<std::string> failure_;
};

}  // namespace engine
