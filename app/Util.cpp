/*
 * Connects the games with the device and with outside apps: screen sleep, mail, store pages,
 * sharing and a short toast. Operations that open something build a link from the platform and the
 * deployment settings and send it through one gate, which checks the scheme, rewrites store links
 * for the desktop and then calls the launcher. Sharing joins a text and a download link, then uses
 * the system share function or, elsewhere, the clipboard confirmed by a toast. No state is kept
 * here; services arrive as arguments or through the component's tree.
 */
#include "app/Util.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <exception>

#include "app/AppParams.h"
#include "app/GeneralSharingiOSBridge.h"
#include "app/IphoneId.h"
#include "app/Logs.h"
#include "app/Platform.h"
#include "engine/Component.h"
#include "engine/Diagnostics.h"
#include "engine/Node.h"
#include "engine/SceneTree.h"
#include "engine/Services.h"
#include "engine/device/Device.h"
#include "engine/launcher/Launcher.h"
#include "engine/ui/Text.h"
#include "i18n/Idioma.h"

namespace app {

namespace {
constexpr char kAmazonStore[] = "amzn://apps/android?p=";
constexpr char kAndroidStore[] = "market://details?id=";
constexpr char kDeveloperSearch[] = "market://search?q=pub:ZarpoGames+Cards";
constexpr char kMarketDetails[] = "market://details?id=";
constexpr char kMarketSearch[] = "market://search?q=";
constexpr float kClipboardToastSeconds = 3;

std::string setting(const char* key) {
    return AppParams::deployment().get(key);
}

std::string lower(std::string_view s) {
    std::string out(s);
    // Taking unsigned char keeps tolower defined for bytes above 0x7F, which would be negative
    // where char is signed.
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

// The scheme of a link, in lower case; "" when it has none.
std::string schemeOf(std::string_view url) {
    const auto colon = url.find(':');
    if (colon == std::string_view::npos || colon == 0) return "";
    const std::string_view scheme = url.substr(0, colon);
    // A scheme starts with a letter and goes on with letters, digits, '+', '-' or '.': `Market:x`
    // gives `market`, while `1a:x` gives an empty string.
    const bool valid = std::isalpha(static_cast<unsigned char>(scheme[0])) &&
                       std::all_of(scheme.begin(), scheme.end(), [](unsigned char c) {
                           return std::isalnum(c) || c == '+' || c == '-' || c == '.';
                       });
    return valid ? lower(scheme) : "";
}

bool onDesktop(const engine::Device& device) {
    return device.platform() == engine::PlatformKind::Desktop;
}

// No desktop program opens the Android store's own links: the desktop gets the web pages.
std::string desktopForm(const std::string& url) {
    // Only the prefix is swapped: the package id or search words behind it are appended to the
    // configured page address.
    if (url.starts_with(kMarketDetails))
        return setting("androidStorePage") + url.substr(std::string_view(kMarketDetails).size());
    if (url.starts_with(kMarketSearch))
        return setting("androidStoreSearchPage") +
               url.substr(std::string_view(kMarketSearch).size());
    return url;
}

void removeToasts(engine::SceneTree& tree) {
    for (engine::Node* n : tree.findAllByTag("Toast")) n->destroy();
}
}  // namespace

void Util::screenOn(engine::Device& device) {
    device.setSleepTimeout(-1);
}

void Util::screenOff(engine::Device& device) {
    device.setSleepTimeout(1);
}

void Util::SendEmail(const engine::Services& s) {
    SendEmail(s, "");
}

void Util::SendEmail(const engine::Services& s, const std::string& txtAdd) {
    goToURL(s, mailLink(s, txtAdd));
}

std::string Util::mailLink(const engine::Services& s, const std::string& txtAdd) {
    const engine::Device& device = s.device();
    // Subject and body are escaped before the '?' and '&' that separate the fields are added, so
    // such characters inside a text cannot split the link.
    const std::string subject = MyEscapeURL("Game bugs");
    const std::string body = MyEscapeURL(
        txtAdd + "\r\n" + device.packageId() + "\r\n" + i18n::Idioma::getIdioma(s.prefs()) +
        "\r\n\r\n" + "--- " + device.productName() + " " + device.version() + " ---\r\n\r\n");
    return "mailto:" + setting("supportMail") + "?subject=" + subject + "&body=" + body;
}

std::string Util::MyEscapeURL(std::string_view url) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    // In the worst case each byte becomes three characters, so the string needs no further growth.
    out.reserve(url.size() * 3);
    for (const unsigned char c : url) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            // The high four bits come first: '/' is 0x2F, so the digits are 2 and F and the result
            // is %2F. Working on bytes, a two-byte UTF-8 letter gives two such groups.
            out += kHex[c >> 4];
            out += kHex[c & 0x0f];
        }
    }
    return out;
}

bool Util::isOpenableUrl(std::string_view url) {
    const std::string scheme = schemeOf(url);
    // This test must precede the last comparison: with appStoreScheme unset, both sides there
    // would be empty and a link without a scheme would be accepted.
    if (scheme.empty()) return false;
    static constexpr std::array<std::string_view, 5> kOwn = {"http", "https", "mailto", "market",
                                                             "amzn"};
    if (std::find(kOwn.begin(), kOwn.end(), scheme) != kOwn.end()) return true;
    // schemeOf cuts the setting at its colon, so the setting can hold the whole link prefix that
    // goToRateApp puts before the id.
    return scheme == schemeOf(setting("appStoreScheme"));
}

void Util::goToURL(const engine::Services& s, const std::string& url) {
    if (!isOpenableUrl(url)) {
        // Always reported, whatever the logging switch: links can come from a web service.
        engine::diagnostic("refused to open a link with the scheme \"" + schemeOf(url) + "\"");
        return;
    }
    s.launcher().openUrl(onDesktop(s.device()) ? desktopForm(url) : url);
}

void Util::goToRateApp(const engine::Services& s) {
    goToRateApp(s, s.device().packageId());
}

void Util::goToRateThisApp(const engine::Services& s) {
    goToRateApp(s, s.device().packageId());
}

void Util::goToRateApp(const engine::Services& s, const std::string& pakage) {
    const engine::Device& device = s.device();
    if (Platform::isAndroid(device)) {
        // The installer name is matched in lower case and in part, so a longer name containing the
        // word also selects the Amazon store.
        if (lower(s.launcher().installerName()).find("amazon") != std::string::npos)
            goToURL(s, kAmazonStore + pakage);
        else
            goToURL(s, kAndroidStore + pakage);
    } else if (Platform::isIPhone(device)) {
        goToURL(s, setting("appStoreScheme") + IphoneId::getIphoneId(device, pakage));
    } else {
        // Reached on desktops and editors not built for macOS; `pakage` plays no part there.
        goToURL(s, kDeveloperSearch);
    }
}

void Util::goToMyAPPs(const engine::Services& s) {
    // Whatever isIPhone rejects, Android included, gets the developer search.
    if (Platform::isAndroid(s.device()) || !Platform::isIPhone(s.device()))
        goToURL(s, kDeveloperSearch);
    else
        goToURL(s, setting("appStoreDeveloperPage"));
}

std::string Util::getDownloadLink(const engine::Device& device) {
    if (Platform::isIPhone(device))
        return setting("appStorePage") + IphoneId::getIphoneId(device, device.packageId());
    return setting("androidStorePage") + device.packageId();
}

bool Util::isAppIsntalled(const engine::Services& s, const std::string& package) {
    if (!Platform::isAndroid(s.device())) return false;
    // A launcher that throws counts as the app not being installed, so callers need no handler of
    // their own for standard exceptions.
    try {
        Logs::info(" ********LaunchOtherApp ");
        return s.launcher().canLaunch(package);
    } catch (const std::exception& e) {
        Logs::info(std::string("exception") + e.what());
        return false;
    }
}

std::string Util::shareText(const engine::Services& s) {
    std::string text = i18n::Idioma::getText(s.prefs(), "compartir_punts");
    const std::string name = s.device().productName();
    // The search resumes behind the inserted name, so a product name that itself contains the mark
    // is not replaced again and the loop ends.
    for (auto at = text.find("#appname"); at != std::string::npos;
         at = text.find("#appname", at + name.size()))
        text.replace(at, std::string_view("#appname").size(), name);
    return text;
}

void Util::share(engine::Component& mb) {
    share(mb, shareText(mb.tree()->services()));
}

void Util::share(engine::Component& mb, const std::string& txt) {
    // `mb` must be in a tree here, since the tree is dereferenced without a test; showToast, in
    // contrast, returns quietly when there is none.
    const engine::Services& s = mb.tree()->services();
    const std::string message = txt + " " + getDownloadLink(s.device());
    if (Platform::isAndroid(s.device())) {
        s.launcher().share(message);
    } else if (Platform::isIPhone(s.device())) {
        GeneralSharingiOSBridge::ShareSimpleText(s.launcher(), message);
    } else if (s.launcher().copyToClipboard(message)) {
        // Shown only after a successful copy, so the toast never claims a copy that failed.
        showToast(mb, i18n::Idioma::getText(s.prefs(), "shared_to_clipboard"),
                  kClipboardToastSeconds);
    }
}

void Util::showToast(engine::Component& mb, const std::string& text, float seconds) {
    engine::SceneTree* tree = mb.tree();
    // One toast at a time: a request made while another is still up is dropped, not queued.
    if (!tree || tree->findByTag("Toast")) return;
    engine::Node* toast = tree->instantiate("CanvasToast");
    if (!toast) {
        Logs::warn("No toast template in this run");
        return;
    }
    if (engine::Node* label = toast->find("Toast/TextToast"))
        if (auto* t = label->getComponent<engine::ui::Text>()) t->setText(text);
    // The tree and the seconds are parameters rather than captures because a coroutine keeps its
    // parameters in its own frame, while captures would die with the temporary lambda at the end
    // of this statement. Removal goes by tag, so no pointer to the toast has to stay valid during
    // the wait.
    mb.startTask([](engine::SceneTree& tree, double secs) -> engine::Task {
        co_await engine::wait(secs);
        removeToasts(tree);
    }(*tree, seconds));
}

}  // namespace app
