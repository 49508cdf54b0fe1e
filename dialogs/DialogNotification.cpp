/*
 * Runs a cycle over two loads of a screen: one load fetches a message and stores it in the
 * preferences, a later one shows it. created() compares the saved "later" day with today and may
 * fill and open the dialog from the stored record, while shown() starts the network tasks that
 * created() could only mark as due. Downloads change only the stored record, so a message or
 * picture that arrives now appears at a later load; the exception is a picture already stored,
 * which is decoded in the background and put on the open dialog. The tasks suspend while they
 * wait, so the stored record can change under them and is read again before it is overwritten.
 */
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
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "i18n/Idioma.h"

namespace dialogs {

namespace {
// One day in 100-nanosecond units: 86,400 seconds times 10,000,000.
constexpr std::int64_t kTicksPerDay = 864'000'000'000;

// Text made up only of blanks, or empty, gives an empty string; without that early return the npos
// position would reach substr, which throws.
std::string trim(std::string_view s) {
    const auto begin = s.find_first_not_of(" \t\r\n");
    if (begin == std::string_view::npos) return {};
    const auto end = s.find_last_not_of(" \t\r\n");
    return std::string(s.substr(begin, end - begin + 1));
}

// The whole text must be the number: "12a", " 12" and "" give nullopt, and so does a value too
// large for T, such as "40000" for a 16-bit type. Callers trim first for that reason.
template <class T>
std::optional<T> readNumber(std::string_view s) {
    T v{};
    const auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || ptr != s.data() + s.size()) return std::nullopt;
    return v;
}

// The search resumes after the inserted text, so a replacement that contains the searched text is
// not replaced again. The searched text must not be empty, since an empty one matches at every
// position and the loop would not end.
std::string replaceAll(std::string s, std::string_view from, std::string_view to) {
    for (std::size_t at = 0; (at = s.find(from, at)) != std::string::npos; at += to.size())
        s.replace(at, from.size(), to);
    return s;
}

// Starts with one empty part, so n separators give n + 1 parts: "a##b" gives "a", "" and "b", and
// an empty text gives one empty part.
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
        // The character goes through unsigned char because tolower is undefined for the negative
        // values a plain char can hold.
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

// Days are counted from 0001-01-01, which itself gives 0; 0001-01-02 gives one kTicksPerDay. Two
// results therefore always differ by whole days.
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
    // Both values are local midnights, so the division is exact. Without a saved day getTicks()
    // gives 0 and the count runs to hundreds of thousands, which makes the dialog due; a saved day
    // later than today gives a negative count and keeps it closed.
    const std::int64_t days = (todayTicks() - getTicks()) / kTicksPerDay;
    shaMostrat = false;
    // The first launch only leaves its mark and shows nothing; the query below still goes out, so
    // a later load can have a message.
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
    // Each due mark is cleared as it is taken, so showing the component again does not repeat the
    // query or the picture work.
    if (std::exchange(queryDue_, false)) startTask(downloadNotifications());
    if (pictureDue_) startTask(downloadImage(*std::exchange(pictureDue_, std::nullopt)));
    if (storedPictureDue_)
        startTask(Base64ToSprite(*std::exchange(storedPictureDue_, std::nullopt)));
}

void DialogNotification::showDialog() {
    if (shaMostrat) {
        showLogError("Dialog No Created s'ha mostrat el dialog rate us: True");
        return;
    }
    // Elements by position: 0 message id, 1 type, 2 package, 3 message, 4 picture id, 5 the
    // picture as Base64 text. Every index below relies on the size check that follows.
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
        // The link is what follows the first ": " of the message: "Title: target" gives "target".
        // showTexts() cuts the same message for its title and text, so the two must agree on the
        // separator.
        if (*type == PUBLICITY_MESSAGE_LINK)
            if (const auto at = record[3].find(": "); at != std::string::npos)
                link = record[3].substr(at + 2);
        const std::string picture = trim(record[5]);
        // A type of zero or below is not shown, nor is a message whose package and id were
        // recorded by dontShowMore().
        if (*type > 0 && !isDontShowMore(package, id) &&
            !app::Util::isAppIsntalled(tree()->services(), package))
            create(*type, message, package, id, link, picture);
    } catch (const std::exception& e) {
        // A type that is no number, or a throw while the dialog is being filled, ends here as a
        // log entry, so one bad record does not stop the screen from loading.
        app::Logs::exception(e, &node());
    }
}

// The dialog's parts, found by their paths. The buttons' node names run against their order:
// the first button is the node "Button2", the third "Button0".
struct DialogNotification::Parts {
    engine::Node* body = nullptr;
    engine::Node* subtitle = nullptr;
    engine::Node* titleImage = nullptr;
    engine::ui::Text* titleText = nullptr;
    engine::ui::Text* messageText = nullptr;
    engine::Node* firstButton = nullptr;
    engine::Node* secondButton = nullptr;
    engine::Node* thirdButton = nullptr;
};

namespace {
// Labels by type: first, second, third button; an empty tag hides the button.
struct Labels {
    const char* first;
    const char* second;
    const char* third;
};

// The tags are translation keys, not the words shown. listen() later recognises a button by its
// translated label, so a tag changed here must be matched there.
Labels labelsFor(std::int16_t type) {
    using D = DialogNotification;
    switch (type) {
        case D::CRITICAL_UPDATE:
            return {D::BOTO_DESCARGAR, "", ""};
        case D::PUBLICITY:
        case D::PUBLICITY_MESSAGE_FIX:
            return {D::BOTO_DESCARGAR, D::BOTO_DESPRES, D::BOTO_NO_GRACIES};
        case D::INTERNAL_MESSAGE:
            return {D::BOTO_OK, "", ""};
        default:
            // UPDATE, MESSAGE, PUBLICITY_MESSAGE_LINK and any later type
            return {D::BOTO_OK, D::BOTO_CANCELAR, ""};
    }
}

// These types show the subtitle row and a picture; downloadNotifications() tests for the same
// three before it fetches one.
bool isPublicity(std::int16_t type) {
    using D = DialogNotification;
    return type == D::PUBLICITY || type == D::PUBLICITY_MESSAGE_FIX ||
           type == D::PUBLICITY_MESSAGE_LINK;
}

engine::ui::Button* buttonOf(engine::Node* n) {
    return n ? n->getComponent<engine::ui::Button>() : nullptr;
}

std::string labelOf(engine::Node* n) {
    auto* t = n ? textIn(*n) : nullptr;
    return t ? t->text() : std::string();
}
}  // namespace

// Only "Body" is required. Every other part may be null, and whoever uses one checks it first.
std::optional<DialogNotification::Parts> DialogNotification::findParts() {
    Parts p;
    p.body = node().find("Body");
    if (!p.body) return std::nullopt;
    const auto at = [&p](std::string_view path) {
        return p.body->find(std::string("ImageBackground/") + std::string(path));
    };
    const auto textAt = [&at](std::string_view path) {
        engine::Node* n = at(path);
        return n ? n->getComponent<engine::ui::Text>() : nullptr;
    };
    p.subtitle = at("PanelVertical/PanelSubtitle");
    p.titleImage = at("PanelVertical/PanelSubtitle/ImageTitleMessage");
    p.titleText = textAt("PanelVertical/PanelSubtitle/TextTitleMessage");
    p.messageText = textAt("PanelVertical/TextMessage");
    p.firstButton = at("Buttons2/Button2");
    p.secondButton = at("Buttons2/Button1");
    p.thirdButton = at("Buttons2/Button0");
    return p;
}

void DialogNotification::create(std::int16_t type, const std::string& message,
                                const std::string& package, const std::string& id,
                                const std::string& link, const std::string& picture) {
    showLog("Dialog mètode create(): \ntype: " + std::to_string(type) + "\nmessage: " + message +
            "\npackage: " + package + "\nmessage_id:" + id + "\nimage: " + picture);
    const std::optional<Parts> parts = findParts();
    if (!parts) return;
    // Set before the dialog is filled, so it stays true even if a later step throws.
    shaMostrat = true;
    // Image and subtitle start hidden so that nothing from the layout shows for a plain message;
    // the image comes back only once setTitlePicture() has a picture for it.
    if (parts->titleImage) parts->titleImage->setActive(false);
    if (parts->subtitle) parts->subtitle->setActive(false);
    if (isPublicity(type)) {
        showPicture(*parts, picture);
        if (parts->subtitle) parts->subtitle->setActive(true);
    }
    showTexts(*parts, type, message);
    dressButtons(*parts, labelsFor(type).first, labelsFor(type).second, labelsFor(type).third);
    listen(*parts, type, package, id, link);
    // The body is activated last, when texts, labels and listeners are already in place.
    parts->body->setActive(true);
}

// Three outcomes: no usable stored picture marks a download, a picture already in the bank is
// shown at once, and any other is marked for decoding. The work is only marked because this runs
// inside created(), before tasks can start.
void DialogNotification::showPicture(const Parts& parts, const std::string& picture) {
    std::string name;
    std::optional<std::string> bytes = storedPicture(picture, name);
    if (!bytes) {
        pictureDue_ = getSplitInformation();
        return;
    }
    engine::PictureBank& bank = tree()->services().pictures();
    if (bank.has(name)) {
        setTitlePicture(parts.titleImage, name);
        return;
    }
    storedPictureDue_ = StoredPicture{std::move(*bytes), std::move(name)};
}

// The image node is made visible here and nowhere else, so without a picture the row keeps only
// its title.
void DialogNotification::setTitlePicture(engine::Node* titleImage, const std::string& name) {
    if (!titleImage) return;
    if (auto* image = titleImage->getComponent<engine::ui::Image>()) image->setPicture(name);
    titleImage->setActive(true);
}

void DialogNotification::showTexts(const Parts& parts, std::int16_t type,
                                   const std::string& message) {
    std::string title, shown;
    if (type == PUBLICITY_MESSAGE_LINK) {
        // Both ": " and "#" separate title from text: "Title: target" becomes "Title#target" and
        // then two parts.
        const std::vector<std::string> split_ = split(replaceAll(message, ": ", "#"), '#');
        title = split_.at(0);
        // A message without a separator has one part, so at() throws and showDialog() catches it
        // before the body is activated.
        shown = split_.at(1);
    } else if (type == PUBLICITY_MESSAGE_FIX) {
        title = label("new_free_game");
        // For this type the message is the app's name, put into the translated sentence in place
        // of "#appname".
        shown = replaceAll(label("msg_publicitat"), "#appname", message);
    } else {
        shown = message;
    }
    if (parts.titleText) parts.titleText->setText(title);
    if (parts.messageText) parts.messageText->setText(shown);
}

void DialogNotification::dressButtons(const Parts& parts, const char* first, const char* second,
                                      const char* third) {
    const auto dress = [this](engine::Node* button, const char* tag) {
        if (!button) return;
        // Buttons are switched on as well as off, so a button hidden in the layout appears when
        // its type has a label for it.
        button->setActive(tag[0] != '\0');
        if (tag[0] == '\0') return;
        if (auto* t = textIn(*button)) t->setText(label(tag));
    };
    dress(parts.firstButton, first);
    dress(parts.secondButton, second);
    dress(parts.thirdButton, third);
}

void DialogNotification::listen(const Parts& parts, std::int16_t type, const std::string& package,
                                const std::string& id, const std::string& link) {
    engine::Node* body = parts.body;
    if (auto* b = buttonOf(parts.firstButton)) {
        // Earlier listeners are dropped first; otherwise filling the dialog twice would run a
        // press twice, the first time with the old message's values.
        b->removeAllListeners();
        // Everything is captured by value, since the parts and strings passed in are gone by the
        // time the button is pressed.
        b->addListener([this, body, button = parts.firstButton, type, package, id, link] {
            const engine::Services& services = tree()->services();
            // The button's meaning is read from its label at the moment of the press, so an "OK"
            // button skips this branch and merely closes the dialog, apart from the link type
            // below.
            if (labelOf(button) == label(BOTO_DESCARGAR)) {
                // An advertisement counts as taken and does not come back. The update types are
                // left out, so pressing download on them does not silence the message.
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
    if (auto* b = buttonOf(parts.secondButton)) {
        b->removeAllListeners();
        b->addListener([this, body] {
            body->setActive(false);
            // Puts the dialog off for the rest of the day: pressed on the 10th, the count in
            // created() is 0 until midnight and 1 on the 11th.
            saveTicks();
        });
    }
    if (auto* b = buttonOf(parts.thirdButton)) {
        b->removeAllListeners();
        b->addListener([this, body, button = parts.thirdButton, package, id] {
            // Unlike the second button this is permanent for the message, and it leaves the saved
            // day alone.
            if (labelOf(button) == label(BOTO_NO_GRACIES)) dontShowMore(package, id);
            body->setActive(false);
        });
    }
}

std::string DialogNotification::queryAddress() const {
    const std::string path = pathNotification();
    if (path.empty()) return {};
    const engine::Device& device = tree()->services().device();
    // Any platform other than the two tested below is sent under this name.
    std::string platform = "LinuxPlayer";
    if (device.platform() == engine::PlatformKind::Android) platform = "Android";
    if (device.platform() == engine::PlatformKind::IPhone) platform = "IPhonePlayer";
    if (debug) platform = "NO";
    std::string version = device.version();
    // The version goes out without its dots: "1.2.3" becomes "123".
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
    // The first frame is drawn before the network helper starts.
    co_await engine::nextFrame();
    // The call is polled with a pause between checks, so the game goes on drawing while the answer
    // is on its way; take() comes only after ready().
    engine::HttpCall call = http.get({address, RemoteLimits::maxAnswerBytes()});
    while (!call.ready()) co_await engine::wait(engine::HttpCall::kPollSeconds);
    const engine::HttpResponse answer = call.take();
    if (!answer.answered()) {
        showLogError(answer.error);
        co_return;
    }
    showLog("Rebut: " + answer.body);
    // A server may end its answer with a line feed, which is no part of the list.
    std::string_view text = answer.body;
    // Only the view is shortened. It points into answer.body, so answer has to stay alive and
    // unchanged while text is used.
    if (text.ends_with('\n')) text.remove_suffix(1);
    const std::vector<std::string> fresh = JSonToArray(text);
    // Too short an answer leaves the stored record as it is, so the previous message can still be
    // shown.
    if (fresh.size() < 5) co_return;
    if (!NotificationRecord::answerIsSound(text, fresh)) {
        showLogError("Answer not stored: its elements are not a list of texts");
        co_return;
    }
    const std::vector<std::string> stored = getSplitInformation();
    // Has to be worked out before saveInformation() overwrites the record it compares with. After
    // "later" on id 7, an answer with id 8 clears the saved day and can be shown the same day; id
    // 7 again stays put off.
    const bool otherMessage = stored.size() >= 5 && (trim(stored[2]) != trim(fresh[2]) ||
                                                     trim(stored[0]) != trim(fresh[0]));
    // The "later" day goes only with a message that replaces the stored one.
    if (!saveInformation(fresh)) co_return;
    if (otherMessage) resetTicks();
    const auto type = readNumber<std::int32_t>(trim(fresh[1]));
    if (type &&
        (*type == PUBLICITY || *type == PUBLICITY_MESSAGE_FIX || *type == PUBLICITY_MESSAGE_LINK))
        startTask(downloadImage(fresh));
}

// The record is taken by value because the task outlives its caller's variables; a reference could
// dangle after the first wait.
engine::Task DialogNotification::downloadImage(std::vector<std::string> record) {
    engine::Http& http = tree()->services().http();
    const std::string host = URL_IMAGE();
    if (host.empty()) {
        http.noEndpoint("imageHost");
        co_return;
    }
    // Element 4 is read for the address and element 5 written with the result, so a record of five
    // elements, enough for the query, is not enough here.
    if (record.size() < 6) {
        showLogError("No picture for a record of " + std::to_string(record.size()) + " elements");
        co_return;
    }
    const std::string address = host + engine::Http::escape(record[4]);
    showLog("Consulta imatge: " + address);
    // The picture is decoded away from the game and comes back as a PNG of a bounded size,
    // which the record stores as Base64 text.
    engine::HttpCall call =
        http.get({address, RemoteLimits::maxPictureBytes(), engine::HttpDigest::Png});
    while (!call.ready()) co_await engine::wait(engine::HttpCall::kPollSeconds);
    const engine::HttpResponse answer = call.take();
    if (!answer.answered() || answer.httpError()) {
        showLogError(answer.answered() ? "HTTP " + std::to_string(answer.status) : answer.error);
        co_return;
    }
    // What arrives is a picture, not text for the log.
    showLog("Rebut imatge: " + std::to_string(answer.body.size()) + " bytes of PNG");
    // An answer may carry an error text and still be usable, so the error is logged and the work
    // goes on.
    if (!answer.error.empty()) app::Logs::exception(std::runtime_error(answer.error), &node());
    // Empty when it was not a picture: it is fetched again the next time it is shown.
    record[5] = answer.body.empty() ? std::string() : engine::Base64::encode(answer.body);
    // A newer message stored meanwhile stays: this picture belongs to another one.
    const std::vector<std::string> stored = getSplitInformation();
    // The waits above let another query finish, so the stored record is read afresh; id and
    // package must both match.
    if (stored.size() < 3 || trim(stored[0]) != trim(record[0]) ||
        trim(stored[2]) != trim(record[2])) {
        showLog("Picture of an older message not stored");
        co_return;
    }
    // Rewrites the whole record with its picture filled in. The open dialog is not touched: the
    // picture is used the next time the message is shown.
    saveInformation(record);
}

std::optional<std::string> DialogNotification::storedPicture(const std::string& base64,
                                                             std::string& name) const {
    // Logs the reason and yields the empty result, so each check below can return in one line.
    const auto fail = [this](const std::string& why) {
        showLogError("ERROR al carregar la imatge: " + why);
        return std::nullopt;
    };
    // An empty element is the normal state before the first download, so it is not logged as an
    // error.
    if (base64.empty()) return std::nullopt;
    auto bytes = engine::Base64::decode(base64);
    if (!bytes) return fail("the text is not Base64");
    if (bytes->size() < 24) return fail("only " + std::to_string(bytes->size()) + " bytes");
    if (bytes->size() > RemoteLimits::maxStoredPictureBytes())
        return fail("the picture is too large");
    // The name comes from the picture's text, so the same picture is found in the bank again on a
    // later load. std::hash promises equal results only within one run of the program, so this
    // name must not be saved. It is set only on success.
    name = "notification_" + std::to_string(std::hash<std::string>{}(base64));
    return bytes;
}

engine::Task DialogNotification::Base64ToSprite(StoredPicture stored) {
    // The name is taken out first because the bytes are moved into the decoding call and the name
    // is needed after the waits.
    const std::string name = std::move(stored.name);
    co_await engine::nextFrame();
    engine::HttpCall call =
        tree()->services().http().decodePicture(std::move(stored.bytes), kShownSide, kShownSide);
    while (!call.ready()) co_await engine::wait(engine::HttpCall::kPollSeconds);
    engine::HttpResponse answer = call.take();
    if (!answer.answered() || answer.picture.empty()) {
        showLogError("ERROR al carregar la imatge: " + answer.error);
        // Not a picture: it is fetched again.
        startTask(downloadImage(getSplitInformation()));
        co_return;
    }
    engine::PictureBank& bank = tree()->services().pictures();
    // Looked up a second time because the picture may have been registered during the waits. The
    // painter owns the decoded image and scales it to whatever size it is asked for.
    if (!bank.has(name))
        bank.add(name, [picture = std::move(answer.picture)](int w, int h) {
            return scaledNearest(picture, w, h);
        });
    // The parts are searched again, as those found by create() were not kept across the waits.
    if (const auto parts = findParts()) setTitlePicture(parts->titleImage, name);
}

// std::tm counts years from 1900 and months from 0, so March 2024 arrives as 124 and 2 and is
// passed on as 2024 and 3.
std::int64_t DialogNotification::todayTicks() const {
    const std::tm now = tree()->services().clock().localNow();
    return ticksOfDay(now.tm_year + 1900, static_cast<unsigned>(now.tm_mon + 1),
                      static_cast<unsigned>(now.tm_mday));
}

// Kept as text because the value needs 64 bits: about 739,000 days give roughly
// 640,000,000,000,000,000. getTicks() parses it back.
void DialogNotification::saveTicks() {
    prefs().setString(kDialogNoti, std::to_string(todayTicks()));
}

// Zero reads as no saved day, so the next load may show the dialog whatever was pressed today.
void DialogNotification::resetTicks() {
    prefs().setString(kDialogNoti, "0");
}

std::int64_t DialogNotification::getTicks() const {
    // A damaged day counts as no day at all.
    return readNumber<std::int64_t>(trim(prefs().getString(kDialogNoti, "0"))).value_or(0);
}

// The key joins the prefix, package and id, one entry for each message, so a new id for the same
// package is shown again. isDontShowMore() must build the key in the same way.
void DialogNotification::dontShowMore(const std::string& package, const std::string& id) {
    prefs().setInt(std::string(kNoMore) + package + id, 1);
}

bool DialogNotification::isDontShowMore(const std::string& package, const std::string& id) const {
    return prefs().getInt(std::string(kNoMore) + package + id, 0) == 1;
}

void DialogNotification::saveFirstOpenApp() {
    prefs().setInt(kFirstTimeOpenApp, 1);
}

// A missing entry reads as 0 and so means a first launch, until saveFirstOpenApp() writes 1.
bool DialogNotification::isFirstOpenApp() const {
    return prefs().getInt(kFirstTimeOpenApp, 0) == 0;
}

std::string DialogNotification::getInformation() const {
    return prefs().getString(kTextInformation, "");
}

// False means that nothing was written and the earlier record is still there;
// downloadNotifications() then stops before it clears the saved day.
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

// Goes out with the query as the last message received, and is empty until a record has been
// stored.
std::string DialogNotification::getIdNotificationSaved() const {
    const auto record = getSplitInformation();
    return record.empty() ? std::string() : trim(record[0]);
}

std::string DialogNotification::getPackageNameNotificationSaved() const {
    const auto record = getSplitInformation();
    return record.size() < 3 ? std::string() : trim(record[2]);
}

// Silent unless debug is set. Exceptions go to app::Logs directly and are logged either way.
void DialogNotification::showLog(std::string_view text) const {
    if (debug) app::Logs::info("DialogN: " + std::string(text));
}

void DialogNotification::showLogError(std::string_view text) const {
    if (debug) app::Logs::error("DialogN: " + std::string(text));
}

}  // namespace dialogs
