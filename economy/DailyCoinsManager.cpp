#include "economy/DailyCoinsManager.h"

#include <algorithm>

#include "app/Logs.h"
#include "economy/CoinsEffect.h"
#include "economy/CoinsHelper.h"
#include "economy/DayTicks.h"
#include "engine/Diagnostics.h"
#include "engine/Node.h"
#include "engine/Ref.h"
#include "engine/SceneTree.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Text.h"
#include "i18n/Idioma.h"

namespace economy {

namespace {
constexpr float kToastSeconds = 3.5f;

std::string replaced(std::string text, const std::string& what, const std::string& with) {
    // The search resumes behind the inserted text, so a replacement that contains the placeholder
    // is not replaced again.
    for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
    return text;
}

engine::Task removeToastsAfter(engine::SceneTree& tree, double seconds) {
    co_await engine::wait(seconds);
    for (engine::Node* n : tree.findAllByTag("Toast")) n->destroy();
}
}  // namespace

void DailyCoinsManager::shown() {
    engine::Prefs& prefs = tree()->services().prefs();
    const std::int64_t today = DayTicks::today(tree()->services().clock());
    const std::int64_t days = (today - getTicks()) / DayTicks::kPerDay;
    if (days <= 0) return;
    // The coins are owed now, so they are credited now, with the day's mark in the same
    // transaction: no kill during the flight loses or doubles one. Unwritten, nothing is given
    // and the gift is due again at the next showing.
    const engine::PrefValue day{.type = engine::PrefType::String, .s = std::to_string(today)};
    if (!CoinsHelper::creditTogether(prefs, coinsToUp, {{kKey, day}})) return;
    finishCoins = CoinsHelper::getCoins(prefs);
    // The flight only shows them: the counter counts up as they land.
    releaseFlight();
    owed_ = coinsToUp;
    CoinsHelper::coinsInFlight += owed_;
    CoinsHelper::updateCoins(prefs);
    showToast(
        replaced(i18n::Idioma::getText(prefs, "daily_coins"), "{n}", std::to_string(coinsToUp)),
        kToastSeconds);
    // No flight (another toast is up, or no template): the counter shows them at once.
    if (!flying_) releaseFlight();
}

void DailyCoinsManager::showToast(const std::string& text, float seconds) {
    engine::SceneTree& t = *tree();
    flying_ = false;
    if (t.findByTag("Toast")) return;
    engine::Node* toast = t.instantiate("CanvasToastDailyCoins");
    if (!toast) {
        app::Logs::warn("No daily-coins toast template in this run");
        return;
    }
    if (engine::Node* label = toast->find("Toast/TextToast"))
        if (auto* txt = label->getComponent<engine::ui::Text>()) txt->setText(text);
    if (auto* effect = toast->getComponentInChildren<CoinsEffect>()) {
        effect->coinsUpMeter = coinsUpMeter;
        flying_ = true;
        effect->landed = [self = engine::Ref<DailyCoinsManager>(this)] {
            DailyCoinsManager* m = self.get();
            if (!m || m->owed_ <= 0) return;
            --m->owed_;
            --CoinsHelper::coinsInFlight;
            if (m->tree()) CoinsHelper::updateCoins(m->tree()->services().prefs());
        };
    }
    startTask(removeToastsAfter(t, seconds));
}

void DailyCoinsManager::saveTicks() {
    tree()->services().prefs().setString(
        kKey, std::to_string(DayTicks::today(tree()->services().clock())));
}

std::int64_t DailyCoinsManager::getTicks() const {
    const std::string stored = tree()->services().prefs().getString(kKey, "0");
    // A day outside the calendar is as unreadable as garbage (and would overflow the count).
    if (auto ticks = DayTicks::parse(stored); ticks && DayTicks::inCalendar(*ticks)) return *ticks;
    // A damaged value is reported whatever the logging switch, like a damaged store.
    engine::diagnostic("\"dailyCoins\" holds no day (\"" + stored + "\"): counted as never");
    return 0;
}

void DailyCoinsManager::hidden() {
    releaseFlight();
}

void DailyCoinsManager::destroyed() {
    releaseFlight();
}

void DailyCoinsManager::releaseFlight() {
    if (owed_ <= 0) return;
    CoinsHelper::coinsInFlight = std::max(0, CoinsHelper::coinsInFlight - owed_);
    owed_ = 0;
    if (tree()) CoinsHelper::updateCoins(tree()->services().prefs());
}

void DailyCoinsManager::remapReferences(const engine::NodeMap& map) {
    coinsUpMeter = map(coinsUpMeter);
}

}  // namespace economy
