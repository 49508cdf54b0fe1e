#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Image.h"

namespace engine {
class Node;
class Prefs;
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
    // A stored picture is decoded for a box this large, more than the dialog ever shows.
    static constexpr int kShownSide = 512;

    struct Parts;
    std::optional<Parts> findParts();
    void showDialog();
    void create(std::int16_t type, const std::string& message, const std::string& package,
                const std::string& id, const std::string& link, const std::string& picture);
    void showPicture(const Parts& parts, const std::string& picture);
    static void setTitlePicture(engine::Node* titleImage, const std::string& name);
    void showTexts(const Parts& parts, std::int16_t type, const std::string& message);
    void dressButtons(const Parts& parts, const char* first, const char* second, const char* third);
    void listen(const Parts& parts, std::int16_t type, const std::string& package,
                const std::string& id, const std::string& link);
    engine::Task downloadNotifications();
    engine::Task downloadImage(std::vector<std::string> record);
    // The bytes of the picture the stored Base64 text holds and the name it shows as in the
    // picture bank; nullopt when the text holds no picture of a size the store keeps.
    std::optional<std::string> storedPicture(const std::string& base64, std::string& name) const;
    // Decodes the stored picture off the game's process, registers it in the picture bank and
    // shows it; one that is no picture is fetched again.
    struct StoredPicture {
        std::string bytes;
        std::string name;
    };
    engine::Task Base64ToSprite(StoredPicture stored);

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
    std::optional<StoredPicture> storedPictureDue_;
};

}  // namespace dialogs
