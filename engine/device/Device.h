#pragma once

#include <functional>
#include <string>

namespace engine {

// Which kind of platform the program runs on. Desktop here; tests set the others so the
// phone branches of the program stay testable.
enum class PlatformKind { Desktop, Android, IPhone, Editor };

// FaceUp and FaceDown only describe how the device is held, never the screen.
enum class Orientation {
    Portrait,
    PortraitUpsideDown,
    LandscapeLeft,
    LandscapeRight,
    FaceUp,
    FaceDown
};

// Device services: identity of the app, language, orientation, keep-awake, quit.
class Device {
  public:
    Device();

    PlatformKind platform() const { return platform_; }
    void setPlatform(PlatformKind kind) { platform_ = kind; }

    // The device language as an English name ("French", "Catalan", ...; "Unknown" if none).
    const std::string& language() const { return language_; }
    // Its two-letter code ("fr", "ca", ...), lower case.
    const std::string& languageCode() const { return languageCode_; }
    // Sets the language from a locale text such as "pt_BR.UTF-8" or "ca".
    void setLanguageFromLocale(const std::string& locale);

    // The layout of the screen on show (the display tree sets it): a screen designed upright
    // only stays portrait in a wide window.
    Orientation screenOrientation() const { return orientation_; }
    // How the device is held; the screen may follow it later, or not at all when locked.
    Orientation deviceOrientation() const { return deviceOrientation_; }
    // Desktop: the window's aspect decides both.
    void setScreenSize(int width, int height);
    // A phone turning (tests): the device first, the screen when it follows.
    void setScreenOrientation(Orientation o) { orientation_ = o; }
    void setDeviceOrientation(Orientation o) { deviceOrientation_ = o; }

    // The system's own sleep setting, the timeout before anything changes it.
    static constexpr int kSystemSleepSetting = -2;
    // Screen-sleep timeout in seconds; -1 never sleeps.
    int sleepTimeout() const { return sleepTimeout_; }
    void setSleepTimeout(int seconds);
    bool keepAwake() const { return sleepTimeout_ == -1; }
    // Told when keep-awake switches, so the window backend can hold off the screen saver.
    std::function<void(bool)> onKeepAwakeChanged;

    // Whether the app is away: on a phone in the background, on the desktop its window hidden
    // or minimised (the window backend tells). Game clocks stand still meanwhile.
    bool inBackground() const { return inBackground_; }
    void setInBackground(bool away) { inBackground_ = away; }

    void quit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

    std::string packageId() const { return APP_PACKAGE_ID; }
    std::string productName() const { return APP_PRODUCT_NAME; }
    std::string version() const { return APP_VERSION; }
    std::string companyName() const { return APP_COMPANY_NAME; }

    // Reads the language from LANGUAGE, LC_ALL, LC_MESSAGES, LANG, then SDL's preferred locales.
    static std::string localeFromEnvironment();

  private:
    PlatformKind platform_ = PlatformKind::Desktop;
    std::string language_ = "Unknown";
    std::string languageCode_;
    Orientation orientation_ = Orientation::Portrait;
    Orientation deviceOrientation_ = Orientation::Portrait;
    int sleepTimeout_ = kSystemSleepSetting;
    bool quitRequested_ = false;
    bool inBackground_ = false;
};

// English name of a two-letter language code ("Unknown" for codes we do not know).
std::string languageNameOf(const std::string& code);

}  // namespace engine
