#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Pixels.h"

namespace engine {
class Prefs;
struct HttpResponse;
}  // namespace engine
namespace engine::ui {
class Button;
}

namespace dialogs {

// A dialog a screen carries, hidden, that shows the messages the developer publishes through
// the notification service. Each load of its screen it first decides whether to show the
// message the previous query saved (at most once a day, never one the player declined or an
// advertisement taken, never one for an app already installed), then asks the service in the
// background and saves the answer for next time.
class DialogNotification : public engine::ComponentOf<DialogNotification> {
  public:
    static constexpr std::int16_t CRITICAL_UPDATE = 1;
    static constexpr std::int16_t UPDATE = 2;
    static constexpr std::int16_t PUBLICITY = 3;
    static constexpr std::int16_t INTERNAL_MESSAGE = 4;
    static constexpr std::int16_t MESSAGE = 5;
    static constexpr std::int16_t PUBLICITY_MESSAGE_FIX = 6;
    static constexpr std::int16_t PUBLICITY_MESSAGE_LINK = 7;

    static constexpr char BOTO_OK[] = "OK";
    static constexpr char BOTO_DESCARGAR[] = "download";
    static constexpr char BOTO_CANCELAR[] = "close";
    static constexpr char BOTO_DESPRES[] = "later";
    static constexpr char BOTO_NO_GRACIES[] = "no_thanks";

    // Preference keys.
    static constexpr char kDialogNoti[] = "DialogNoti";
    static constexpr char kFirstTimeOpenApp[] = "firts_time_open_app";
    static constexpr char kTextInformation[] = "text_information2";
    static constexpr char kNoMore[] = "NO_MORE";
    // Path and query of the picture host, to which a picture id is appended.
    static constexpr char kImagePath[] = "/uc?export=view&id=";

    // A notification or a rate prompt has been shown during this load of the screen.
    static inline bool shaMostrat = false;

    // Writes the dialog's log lines and sends "NO" as the platform.
    bool debug = false;

    // The service's endpoint, to which the query string is appended ("" when the deployment
    // sets none).
    static std::string pathNotification();
    // The picture host's download link, to which a picture id is appended ("" when none).
    static std::string URL_IMAGE();

    // The service's answer as a record; see NotificationRecord::fromAnswer.
    static std::vector<std::string> JSonToArray(std::string_view text);
    // The stored record.
    std::vector<std::string> getSplitInformation() const;
    // The query the dialog sends now (empty when no endpoint is set).
    std::string queryAddress() const;

    // The count of 100-nanosecond intervals from 0001-01-01 to 00:00 of the given local day.
    static std::int64_t ticksOfDay(int year, unsigned month, unsigned day);

  protected:
    void created() override;
    void shown() override;

  private:
    void showDialog();
    void create(std::int16_t type, const std::string& message, const std::string& package,
                const std::string& id, const std::string& link, const std::string& picture);
    engine::Task downloadNotifications();
    engine::Task downloadImage(std::vector<std::string> record);
    // The picture name the stored Base64 text shows as, registered in the picture bank; empty
    // when the text is not a picture.
    std::string Base64ToSprite(const std::string& base64);
    // The picture as the Base64 text of a PNG file; nullopt with `error` set when it fails.
    static std::optional<std::string> Texture2DToBase64(const engine::Image& image,
                                                        std::string& error);
    // Replaces a downloaded picture's bytes by the text the record stores, or by nothing with
    // the error set; off the frame loop.
    static void pictureToText(engine::HttpResponse& r);

    std::int64_t todayTicks() const;
    void saveTicks();
    void resetTicks();
    std::int64_t getTicks() const;
    void dontShowMore(const std::string& package, const std::string& id);
    bool isDontShowMore(const std::string& package, const std::string& id) const;
    void saveFirstOpenApp();
    bool isFirstOpenApp() const;
    std::string getInformation() const;
    bool saveInformation(const std::vector<std::string>& record);
    std::string getIdNotificationSaved() const;
    std::string getPackageNameNotificationSaved() const;
    void showLog(std::string_view text) const;
    void showLogError(std::string_view text) const;

    engine::Prefs& prefs() const;
    std::string label(std::string_view tag) const;

    bool queryDue_ = false;
    std::optional<std::vector<std::string>> pictureDue_;
};

}  // namespace dialogs
