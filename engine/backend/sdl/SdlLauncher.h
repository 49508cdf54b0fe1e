#pragma once

#include "engine/launcher/Launcher.h"

namespace engine {

// The desktop's own handlers: links go to its opener (the browser, the mail program), texts
// to its clipboard. A desktop has no share sheet, so sharing copies to the clipboard, and no
// other app is launched by package id.
class SdlLauncher final : public Launcher {
  public:
    bool openUrl(const std::string& url) override;
    void share(const std::string& text) override;
    bool copyToClipboard(const std::string& text) override;
    bool canLaunch(const std::string&) override { return false; }
    std::string installerName() const override { return ""; }
};

}  // namespace engine
