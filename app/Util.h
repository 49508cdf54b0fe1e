#pragma once

#include <string>
#include <string_view>

namespace engine {
class Component;
class Device;
class Services;
}  // namespace engine

namespace app {

// Phone services shared by the screens: the problem-report mail, store links, sharing, the
// installed-app test, toasts and keep-awake. Links reach the system through the launcher
// service; on a desktop, store links open the store's web pages and sharing uses the clipboard.
class Util {
  public:
    // The screen never goes to sleep (timeout -1) until screenOff.
    static void screenOn(engine::Device& device);
    // The screen may sleep again after one second without input.
    static void screenOff(engine::Device& device);

    // The problem-report mail to the support address.
    static void SendEmail(const engine::Services& s);
    static void SendEmail(const engine::Services& s, const std::string& txtAdd);
    // The mail link SendEmail opens.
    static std::string mailLink(const engine::Services& s, const std::string& txtAdd);
    // Percent-encodes the UTF-8 bytes of `url` for a mail link; a space becomes %20.
    static std::string MyEscapeURL(std::string_view url);

    // Asks the system to open `url`, unless its scheme is not one this app builds.
    static void goToURL(const engine::Services& s, const std::string& url);
    // Whether `url` has a scheme this app opens: http, https, mailto, market, amzn and the
    // App Store's own. Texts that arrive from outside pass through here.
    static bool isOpenableUrl(std::string_view url);
    // The store page of this app.
    static void goToRateApp(const engine::Services& s);
    static void goToRateThisApp(const engine::Services& s);
    // The store page of `pakage`.
    static void goToRateApp(const engine::Services& s, const std::string& pakage);
    // The list of the developer's apps.
    static void goToMyAPPs(const engine::Services& s);
    // The web link to this app in the store of this platform.
    static std::string getDownloadLink(const engine::Device& device);
    // Whether another app is installed (only a phone can tell).
    static bool isAppIsntalled(const engine::Services& s, const std::string& package);

    // Shares the translated invitation ("compartir_punts" with the product name in it).
    static void share(engine::Component& mb);
    // Shares `txt` and the download link; on a desktop they go to the clipboard, with a toast
    // saying so, run by `mb`.
    static void share(engine::Component& mb, const std::string& txt);
    // The text share() sends.
    static std::string shareText(const engine::Services& s);

    // A short message over the screen for `seconds`, removed by a task of `mb`. Never stacks:
    // while a toast is shown another one is dropped.
    static void showToast(engine::Component& mb, const std::string& text, float seconds);
};

}  // namespace app
