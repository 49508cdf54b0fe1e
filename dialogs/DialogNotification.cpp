#include "dialogs/DialogNotification.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <functional>
#include <stdexcept>

#include "app/AppParams.h"
#include "app/Logs.h"
#include "app/StringUtil.h"
#include "app/Util.h"
#include "dialogs/NotificationRecord.h"
#include "dialogs/RemoteLimits.h"
#include "engine/Base64.h"
#include "engine/Node.h"
#include "engine/SceneTree.h"
#include "engine/clock/WallClock.h"
#include "engine/device/Device.h"
#include "engine/http/Http.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/PictureBank.h"
#include "engine/render/PictureCodec.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "i18n/Idioma.h"

namespace dialogs {

namespace {
constexpr std::int64_t kTicksPerDay = 864'000'000'000;

std::string trim(std::string_view s) {
    const auto begin = s.find_first_not_of(" \t\r\n");
    if (begin == std::string_view::npos) return {};
    const auto end = s.find_last_not_of(" \t\r\n");
    return std::string(s.substr(begin, end - begin + 1));
}

template <class T>
std::optional<T> readNumber(std::string_view s) {
    T v{};
    const auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || ptr != s.data() + s.size()) return std::nullopt;
    return v;
}

std::string replaceAll(std::string s, std::string_view from, std::string_view to) {
    for (std::size_t at = 0; (at = s.find(from, at)) != std::string::npos; at += to.size())
        s.replace(at, from.size(), to);
    return s;
}

std::vector<std::string> split(const std::string& s, char c) {
    std::vector<std::string> parts(1);
    for (char ch : s) {
        if (ch == c)
            parts.emplace_back();
        else
            parts.back() += ch;
    }
    return parts;
}

bool isWebLink(std::string_view url) {
    const auto lower = [](std::string_view s) {
        std::string out(s);
        std::transform(out.begin(), out.end(), out.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        return out;
    };
    const std::string head = lower(url.substr(0, 8));
    return head.starts_with("http://") || head.starts_with("https://");
}

// The text element inside a button: its own or its first descendant's.
engine::ui::Text* textIn(engine::Node& button) {
    return button.getComponentInChildren<engine::ui::Text>();
}

// A picture painted from a decoded image at the size it is shown, point-sampled.
engine::Image scaledNearest(const engine::Image& from, int w, int h) {
    engine::Image out(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) out.at(x, y) = from.at(x * from.width / w, y * from.height / h);
    return out;
}
}  // namespace

std::string DialogNotification::pathNotification() {
    return app::AppParams::deployment().get("pathNotification");
}

std::string DialogNotification::URL_IMAGE() {
    const std::string host = app::AppParams::deployment().get("imageHost");
    return host.empty() ? std::string() : host + kImagePath;
}

std::vector<std::string> DialogNotification::JSonToArray(std::string_view text) {
    return NotificationRecord::fromAnswer(text);
}

std::vector<std::string> DialogNotification::getSplitInformation() const {
    return NotificationRecord::fromStored(getInformation());
}

std::int64_t DialogNotification::ticksOfDay(int year, unsigned month, unsigned day) {
    using namespace std::chrono;
    const sys_days d{std::chrono::year{year} / std::chrono::month{month} / std::chrono::day{day}};
    const sys_days first{std::chrono::year{1} / January / 1};
    return static_cast<std::int64_t>((d - first).count()) * kTicksPerDay;
}

engine::Prefs& DialogNotification::prefs() const {
    return tree()->services().prefs();
}

std::string DialogNotification::label(std::string_view tag) const {
    return i18n::Idioma::getText(prefs(), tag);
}

void DialogNotification::created() {
    const std::int64_t days = (todayTicks() - getTicks()) / kTicksPerDay;
    shaMostrat = false;
    if (isFirstOpenApp()) {
        saveFirstOpenApp();
        showLogError("Dialog No Created isFirstOpenApp");
    } else if (days >= 1) {
        showDialog();
    } else {
        showLogError("Dialog No Created travelTime.Days >= 1 False");
    }
    // Tasks run only once the component is shown, which follows at once.
    queryDue_ = true;
}

void DialogNotification::shown() {
    if (std::exchange(queryDue_, false)) startTask(downloadNotifications());
    if (pictureDue_) startTask(downloadImage(*std::exchange(pictureDue_, std::nullopt)));
}

void DialogNotification::showDialog() {
    if (shaMostrat) {
        showLogError("Dialog No Created s'ha mostrat el dialog rate us: True");
        return;
    }
    const std::vector<std::string> record = getSplitInformation();
    if (record.size() < 6) return;
    try {
        const std::string id = trim(record[0]);
        const auto type = readNumber<std::int16_t>(trim(record[1]));
        if (!type)
            throw std::invalid_argument("message type \"" + record[1] + "\" is not a number");
        const std::string package = trim(record[2]);
        const std::string message = trim(record[3]);
        std::string link;
        if (*type == PUBLICITY_MESSAGE_LINK)
            if (const auto at = record[3].find(": "); at != std::string::npos)
                link = record[3].substr(at + 2);
        const std::string picture = trim(record[5]);
        if (*type > 0 && !isDontShowMore(package, id) &&
            !app::Util::isAppIsntalled(tree()->services(), package))
            create(*type, message, package, id, link, picture);
    } catch (const std::exception& e) {
        app::Logs::exception(e, &node());
    }
}

void DialogNotification::create(std::int16_t type, const std::string& message,
                                const std::string& package, const std::string& id,
                                const std::string& link, const std::string& picture) {
    showLog("Dialog mètode create(): \ntype: " + std::to_string(type) + "\nmessage: " + message +
            "\npackage: " + package + "\nmessage_id:" + id + "\nimage: " + picture);
    engine::Node* body = node().find("Body");
    if (!body) return;
    shaMostrat = true;
    const auto at = [body](std::string_view path) { return body->find(path); };
    engine::Node* subtitle = at("ImageBackground/PanelVertical/PanelSubtitle");
    engine::Node* titleImage = at("ImageBackground/PanelVertical/PanelSubtitle/ImageTitleMessage");
    engine::ui::Text* titleText = nullptr;
    if (engine::Node* n = at("ImageBackground/PanelVertical/PanelSubtitle/TextTitleMessage"))
        titleText = n->getComponent<engine::ui::Text>();
    engine::ui::Text* messageText = nullptr;
    if (engine::Node* n = at("ImageBackground/PanelVertical/TextMessage"))
        messageText = n->getComponent<engine::ui::Text>();
    engine::Node* Button0 = at("ImageBackground/Buttons2/Button2");
    engine::Node* button1 = at("ImageBackground/Buttons2/Button1");
    engine::Node* Button2 = at("ImageBackground/Buttons2/Button0");

    if (titleImage) titleImage->setActive(false);
    if (subtitle) subtitle->setActive(false);

    const bool publicity =
        type == PUBLICITY || type == PUBLICITY_MESSAGE_FIX || type == PUBLICITY_MESSAGE_LINK;
    if (publicity) {
        const std::string name = Base64ToSprite(picture);
        if (!name.empty() && titleImage) {
            if (auto* image = titleImage->getComponent<engine::ui::Image>())
                image->setPicture(name);
            titleImage->setActive(true);
        } else {
            pictureDue_ = getSplitInformation();
        }
        if (subtitle) subtitle->setActive(true);
    }

    std::string title, shown;
    if (type == PUBLICITY_MESSAGE_LINK) {
        const std::vector<std::string> parts = split(replaceAll(message, ": ", "#"), '#');
        title = parts.at(0);
        shown = parts.at(1);
    } else if (type == PUBLICITY_MESSAGE_FIX) {
        title = label("new_free_game");
        shown = replaceAll(label("msg_publicitat"), "#appname", message);
    } else {
        shown = message;
    }
    if (titleText) titleText->setText(title);
    if (messageText) messageText->setText(shown);

    // Labels by type: first, second, third button; an empty tag hides the button.
    struct Labels {
        const char* first;
        const char* second;
        const char* third;
    };
    Labels labels{BOTO_OK, BOTO_CANCELAR, ""};
    switch (type) {
        case CRITICAL_UPDATE:
            labels = {BOTO_DESCARGAR, "", ""};
            break;
        case UPDATE:
            labels = {BOTO_OK, BOTO_CANCELAR, ""};
            break;
        case PUBLICITY:
        case PUBLICITY_MESSAGE_FIX:
            labels = {BOTO_DESCARGAR, BOTO_DESPRES, BOTO_NO_GRACIES};
            break;
        case INTERNAL_MESSAGE:
            labels = {BOTO_OK, "", ""};
            break;
        default:
            break;  // MESSAGE, PUBLICITY_MESSAGE_LINK and any later type
    }
    const auto dress = [this](engine::Node* button, const char* tag) {
        if (!button) return;
        button->setActive(true);
        if (tag[0] == '\0') {
            button->setActive(false);
            return;
        }
        if (auto* t = textIn(*button)) t->setText(label(tag));
    };
    dress(Button0, labels.first);
    dress(button1, labels.second);
    dress(Button2, labels.third);

    const auto buttonOf = [](engine::Node* n) {
        return n ? n->getComponent<engine::ui::Button>() : nullptr;
    };
    const auto labelOf = [](engine::Node* n) {
        auto* t = n ? textIn(*n) : nullptr;
        return t ? t->text() : std::string();
    };
    if (auto* b = buttonOf(Button0)) {
        b->removeAllListeners();
        b->addListener([this, body, Button0, labelOf, type, package, id, link] {
            const engine::Services& services = tree()->services();
            if (labelOf(Button0) == label(BOTO_DESCARGAR)) {
                if (type == PUBLICITY || type == PUBLICITY_MESSAGE_FIX) dontShowMore(package, id);
                app::Util::goToRateApp(services, package);
            }
            // A link from outside is opened only on the web.
            if (type == PUBLICITY_MESSAGE_LINK) {
                if (isWebLink(link))
                    app::Util::goToURL(services, link);
                else
                    showLogError("Link not opened: " + link);
            }
            body->setActive(false);
        });
    }
    if (auto* b = buttonOf(button1)) {
        b->removeAllListeners();
        b->addListener([this, body] {
            body->setActive(false);
            saveTicks();
        });
    }
    if (auto* b = buttonOf(Button2)) {
        b->removeAllListeners();
        b->addListener([this, body, Button2, labelOf, package, id] {
            if (labelOf(Button2) == label(BOTO_NO_GRACIES)) dontShowMore(package, id);
            body->setActive(false);
        });
    }
    body->setActive(true);
}

std::string DialogNotification::queryAddress() const {
    const std::string path = pathNotification();
    if (path.empty()) return {};
    const engine::Device& device = tree()->services().device();
    std::string platform = "LinuxPlayer";
    if (device.platform() == engine::PlatformKind::Android) platform = "Android";
    if (device.platform() == engine::PlatformKind::IPhone) platform = "IPhonePlayer";
    if (debug) platform = "NO";
    std::string version = device.version();
    std::erase(version, '.');
    using engine::Http;
    return path + "?package=" + Http::escape(device.packageId()) +
           "&platform=" + Http::escape(platform) +
           "&language=" + Http::escape(i18n::Idioma::getIdioma(prefs())) +
           "&lastDialogId=" + Http::escape(getIdNotificationSaved()) +
           "&version=" + Http::escape(version);
}

engine::Task DialogNotification::downloadNotifications() {
    engine::Http& http = tree()->services().http();
    const std::string address = queryAddress();
    if (address.empty()) {
        http.noEndpoint("pathNotification");
        co_return;
    }
    showLog("Consulta: " + address);
    engine::HttpCall call = http.get({address, RemoteLimits::maxAnswerBytes()});
    while (!call.ready()) co_await engine::wait(engine::HttpCall::kPollSeconds);
    const engine::HttpResponse answer = call.take();
    if (!answer.answered()) {
        showLogError(answer.error);
        co_return;
    }
    showLog("Rebut: " + answer.body);
    const std::vector<std::string> fresh = JSonToArray(answer.body);
    if (fresh.size() < 5) co_return;
    if (!NotificationRecord::answerIsSound(answer.body, fresh)) {
        showLogError("Answer not stored: its elements are not a list of texts");
        co_return;
    }
    const std::vector<std::string> stored = getSplitInformation();
    if (stored.size() >= 5) {
        const bool otherPackage = trim(stored[2]) != trim(fresh[2]);
        if (otherPackage || trim(stored[0]) != trim(fresh[0])) resetTicks();
    }
    if (!saveInformation(fresh)) co_return;
    const auto type = readNumber<std::int32_t>(trim(fresh[1]));
    if (type &&
        (*type == PUBLICITY || *type == PUBLICITY_MESSAGE_FIX || *type == PUBLICITY_MESSAGE_LINK))
        startTask(downloadImage(fresh));
}

engine::Task DialogNotification::downloadImage(std::vector<std::string> record) {
    engine::Http& http = tree()->services().http();
    const std::string host = URL_IMAGE();
    if (host.empty()) {
        http.noEndpoint("imageHost");
        co_return;
    }
    if (record.size() < 6) {
        showLogError("No picture for a record of " + std::to_string(record.size()) + " elements");
        co_return;
    }
    const std::string address = host + engine::Http::escape(record[4]);
    showLog("Consulta imatge: " + address);
    // Decoding and re-encoding a large picture takes longer than a frame: the client does it
    // on its own thread, and the body handed over is the text the record stores.
    engine::HttpCall call =
        http.get({address, RemoteLimits::maxPictureBytes(), [](engine::HttpResponse& r) {
                      if (!r.httpError()) pictureToText(r);
                  }});
    while (!call.ready()) co_await engine::wait(engine::HttpCall::kPollSeconds);
    const engine::HttpResponse answer = call.take();
    if (!answer.answered() || answer.httpError()) {
        showLogError(answer.answered() ? "HTTP " + std::to_string(answer.status) : answer.error);
        co_return;
    }
    // What arrives is a picture, not text for the log.
    showLog("Rebut imatge: " + std::to_string(answer.body.size()) + " characters of Base64");
    if (!answer.error.empty()) app::Logs::exception(std::runtime_error(answer.error), &node());
    // Empty when it was not a picture: it is fetched again the next time it is shown.
    record[5] = answer.body;
    // A newer message stored meanwhile stays: this picture belongs to another one.
    const std::vector<std::string> stored = getSplitInformation();
    if (stored.size() < 3 || trim(stored[0]) != trim(record[0]) ||
        trim(stored[2]) != trim(record[2])) {
        showLog("Picture of an older message not stored");
        co_return;
    }
    saveInformation(record);
}

std::string DialogNotification::Base64ToSprite(const std::string& base64) {
    const auto fail = [this](const std::string& why) {
        showLogError("ERROR al carregar la imatge: " + why);
        return std::string();
    };
    const auto bytes = engine::Base64::decode(base64);
    if (!bytes) return fail("the text is not Base64");
    if (bytes->size() < 24) return fail("only " + std::to_string(bytes->size()) + " bytes");
    if (bytes->size() > RemoteLimits::maxPictureBytes()) return fail("the picture is too large");
    std::string error;
    auto image = engine::PictureCodec::decode(*bytes, &error);
    if (!image) return fail(error);
    const std::string name = "notification_" + std::to_string(std::hash<std::string>{}(base64));
    engine::PictureBank& bank = tree()->services().pictures();
    if (!bank.has(name))
        bank.add(name, [picture = std::move(*image)](int w, int h) {
            return scaledNearest(picture, w, h);
        });
    return name;
}

std::optional<std::string> DialogNotification::Texture2DToBase64(const engine::Image& image,
                                                                 std::string& error) {
    const auto png = engine::PictureCodec::encodePng(image, &error);
    if (!png) return std::nullopt;
    return engine::Base64::encode(*png);
}

void DialogNotification::pictureToText(engine::HttpResponse& r) {
    std::string error;
    std::string text;
    if (const auto image = engine::PictureCodec::decode(r.body, &error))
        text = Texture2DToBase64(*image, error).value_or("");
    r.body = std::move(text);
    r.error = std::move(error);
}

std::int64_t DialogNotification::todayTicks() const {
    const std::tm now = tree()->services().clock().localNow();
    return ticksOfDay(now.tm_year + 1900, static_cast<unsigned>(now.tm_mon + 1),
                      static_cast<unsigned>(now.tm_mday));
}

void DialogNotification::saveTicks() {
    prefs().setString(kDialogNoti, std::to_string(todayTicks()));
}

void DialogNotification::resetTicks() {
    prefs().setString(kDialogNoti, "0");
}

std::int64_t DialogNotification::getTicks() const {
    // A damaged day counts as no day at all.
    return readNumber<std::int64_t>(trim(prefs().getString(kDialogNoti, "0"))).value_or(0);
}

void DialogNotification::dontShowMore(const std::string& package, const std::string& id) {
    prefs().setInt(std::string(kNoMore) + package + id, 1);
}

bool DialogNotification::isDontShowMore(const std::string& package, const std::string& id) const {
    return prefs().getInt(std::string(kNoMore) + package + id, 0) == 1;
}

void DialogNotification::saveFirstOpenApp() {
    prefs().setInt(kFirstTimeOpenApp, 1);
}

bool DialogNotification::isFirstOpenApp() const {
    return prefs().getInt(kFirstTimeOpenApp, 0) == 0;
}

std::string DialogNotification::getInformation() const {
    return prefs().getString(kTextInformation, "");
}

bool DialogNotification::saveInformation(const std::vector<std::string>& record) {
    const auto stored = NotificationRecord::toStored(record);
    if (!stored) {
        showLogError("Record not stored: an element holds the separator \";\"");
        return false;
    }
    showLog("Guarda a PlayerPrefs: " + *stored);
    prefs().setString(kTextInformation, *stored);
    return true;
}

std::string DialogNotification::getIdNotificationSaved() const {
    const auto record = getSplitInformation();
    return record.empty() ? std::string() : trim(record[0]);
}

std::string DialogNotification::getPackageNameNotificationSaved() const {
    const auto record = getSplitInformation();
    return record.size() < 3 ? std::string() : trim(record[2]);
}

void DialogNotification::showLog(std::string_view text) const {
    if (debug) app::Logs::info("DialogN: " + std::string(text));
}

void DialogNotification::showLogError(std::string_view text) const {
    if (debug) app::Logs::error("DialogN: " + std::string(text));
}

}  // namespace dialogs
