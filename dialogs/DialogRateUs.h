#pragma once

#include <chrono>
#include <cstdint>

#include "engine/Component.h"

namespace engine {
class Node;
class Prefs;
}  // namespace engine
namespace engine::ui {
class Button;
}

namespace dialogs {

// Asks the player to rate the app once it has been started often enough over at least two
// days. A counted start is each load of a screen that carries it; it shows only when no
// notification was shown on the same load (DialogNotification::shaMostrat).
class DialogRateUs : public engine::ComponentOf<DialogRateUs> {
  public:
    static constexpr char kDontShowAgain[] = "dontShowAgainRate2";
    static constexpr char kLaunchCount[] = "LaunchCount1";
    static constexpr char kFirstLaunch[] = "FirtsLaunch";

    static constexpr std::int32_t DAYS_UNTIL_PROMPT = 2;
    static constexpr std::int32_t LAUNCH_UNTIL_PROMPT = 8;
    static constexpr std::chrono::sys_seconds UnixEpoch{};

    // The dialog's content, hidden until the prompt shows (design).
    engine::Node* body = nullptr;
    engine::ui::Button* buttonRateNow = nullptr;
    engine::ui::Button* buttonNoThanks = nullptr;

    // Whole seconds from UnixEpoch to now, despite the name.
    std::int64_t GetCurrentUnixTimestampMillis() const;
    static std::int64_t daysToMilis() { return std::int64_t{DAYS_UNTIL_PROMPT} * 86400; }

    bool isDontShowAgain() const;
    void dontShowAgain();
    std::int32_t getLaunchCount() const;
    void saveLaunchCount(std::int32_t count);
    void upLaunchCount();
    float getFirtsLaunch() const;
    void saveFirtsLaunch();

    void remapReferences(const engine::NodeMap& map) override;

  protected:
    void started() override;

  private:
    engine::Prefs& prefs() const;
};

}  // namespace dialogs
