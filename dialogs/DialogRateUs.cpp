/*
 * Each start adds to a launch count in the preference store, unless the player has opted out, and
 * started() then runs a chain of early returns that ends in showing body and wiring its two
 * buttons. The count, the first start's time and the opt-out flag live in the store, so they carry
 * over between runs. Rate Now sets the flag and ends the prompts, while No Thanks only sets the
 * count back.
 */
#include "dialogs/DialogRateUs.h"

#include "app/Util.h"
#include "dialogs/DialogNotification.h"
#include "engine/Node.h"
#include "engine/SceneTree.h"
#include "engine/clock/WallClock.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Button.h"

namespace dialogs {

engine::Prefs& DialogRateUs::prefs() const {
    return tree()->services().prefs();
}

std::int64_t DialogRateUs::GetCurrentUnixTimestampMillis() const {
    const auto now = tree()->services().clock().now();
    return std::chrono::floor<std::chrono::seconds>(now - UnixEpoch).count();
}

bool DialogRateUs::isDontShowAgain() const {
    return prefs().getInt(kDontShowAgain, 0) == 1;
}

void DialogRateUs::dontShowAgain() {
    prefs().setInt(kDontShowAgain, 1);
}

std::int32_t DialogRateUs::getLaunchCount() const {
    return prefs().getInt(kLaunchCount, 0);
}

void DialogRateUs::saveLaunchCount(std::int32_t count) {
    prefs().setInt(kLaunchCount, count);
}

void DialogRateUs::upLaunchCount() {
    saveLaunchCount(getLaunchCount() + 1);
}

float DialogRateUs::getFirtsLaunch() const {
    return prefs().getFloat(kFirstLaunch, 0);
}

void DialogRateUs::saveFirtsLaunch() {
    prefs().setFloat(kFirstLaunch, static_cast<float>(GetCurrentUnixTimestampMillis()));
}

void DialogRateUs::remapReferences(const engine::NodeMap& map) {
    body = map(body);
    buttonRateNow = map.component(buttonRateNow);
    buttonNoThanks = map.component(buttonNoThanks);
}

void DialogRateUs::started() {
    if (isDontShowAgain()) return;
    upLaunchCount();
    // Zero doubles as "never stored", so the time is written once and later starts leave it alone.
    if (getFirtsLaunch() == 0) saveFirtsLaunch();
    // The eighth counted start is the first that can pass: a count of 7 returns here, 8 goes on.
    if (getLaunchCount() < LAUNCH_UNTIL_PROMPT) return;
    // In floats, as the stored time is one: equal values show the prompt.
    const float due = getFirtsLaunch() + static_cast<float>(daysToMilis());
    if (due > static_cast<float>(GetCurrentUnixTimestampMillis())) return;
    // Tested after the counting, so a start that yields to another notification still counts.
    if (DialogNotification::shaMostrat) return;
    // A missing body must return before the shared flag is set, or it would block other
    // notifications with nothing shown.
    if (!body) return;
    DialogNotification::shaMostrat = true;
    body->setActive(true);
    const auto buttonAt = [this](const char* path) {
        engine::Node* n = body->find(path);
        return n ? n->getComponent<engine::ui::Button>() : nullptr;
    };
    buttonRateNow = buttonAt("ImageBackground/Buttons/ButtonRateNow");
    buttonNoThanks = buttonAt("ImageBackground/Buttons/ButtonNoThanks");
    if (buttonRateNow) {
        buttonRateNow->removeAllListeners();
        buttonRateNow->addListener([this] {
            dontShowAgain();
            app::Util::goToRateThisApp(tree()->services());
            body->setActive(false);
        });
    }
    if (buttonNoThanks) {
        buttonNoThanks->removeAllListeners();
        buttonNoThanks->addListener([this] {
            // The first start's time stays, so after this only eight more starts are needed, not
            // two more days.
            saveLaunchCount(0);
            body->setActive(false);
        });
    }
}

}  // namespace dialogs
