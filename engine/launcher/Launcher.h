#pragma once

#include <string>

namespace engine {

// Hands links and texts to the system: the browser, the mail program or a store app (by the
// link's scheme), the share sheet, the clipboard, and the question whether another app is
// installed. The window backend asks the desktop; tests and scripted runs use RecordingLauncher.
class Launcher {
  public:
    virtual ~Launcher() = default;
    // Asks the system to open `url`; false when the system said it could not.
    virtual bool openUrl(const std::string& url) = 0;
    // The system's share sheet with a plain text (a phone's "send" intent).
    virtual void share(const std::string& text) = 0;
    // Puts `text` on the clipboard; false when there is no clipboard.
    virtual bool copyToClipboard(const std::string& text) = 0;
    // Whether the system can launch the app with this package id. Throws std::runtime_error
    // when the system cannot be asked.
    virtual bool canLaunch(const std::string& package) = 0;
    // Name of the program that installed this app ("" when unknown).
    virtual std::string installerName() const = 0;
};

}  // namespace engine
