#include "economy/DailyCoinsManager.h"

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
    finishCoins = CoinsHelper::getCoins(prefs) + coinsToUp;
    owed_ += coinsToUp;
    showToast(
        replaced(i18n::Idioma::getText(prefs, "daily_coins"), "{n}", std::to_string(coinsToUp)),
        kToastSeconds);
    saveTicks();
}

void DailyCoinsManager::showToast(const std::string& text, float seconds) {
    engine::SceneTree& t = *tree();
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
        effect->landed = [self = engine::Ref<DailyCoinsManager>(this)] {
            if (DailyCoinsManager* m = self.get(); m && m->owed_ > 0) --m->owed_;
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
    if (auto ticks = DayTicks::parse(stored)) return *ticks;
    // A damaged value is reported whatever the logging switch, like a damaged store.
    engine::diagnostic("\"dailyCoins\" holds no day (\"" + stored + "\"): counted as never");
    return 0;
}

void DailyCoinsManager::hidden() {
    creditRest();
}

void DailyCoinsManager::destroyed() {
    creditRest();
}

void DailyCoinsManager::creditRest() {
    if (owed_ <= 0 || !tree()) return;
    CoinsHelper::upCoins(tree()->services().prefs(), owed_);
    owed_ = 0;
}

void DailyCoinsManager::remapReferences(const engine::NodeMap& map) {
    coinsUpMeter = map(coinsUpMeter);
}

}  // namespace economy
