/*
 * Serves the game service's calls from a local store. Signing in sets the flag that reports depend
 * on; a report is then checked against the configured ids, written to the store and answered
 * through later(). The answer tells whether the report was accepted, not whether it changed
 * anything.
 */
#include "engine/gameservice/LocalGameService.h"

#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <vector>

#include "engine/clock/WallClock.h"

namespace engine {

LocalGameService::LocalGameService(GameServiceConfig config, std::string storeFile,
                                   const WallClock& clock)
    : config_(std::move(config)), storeFile_(std::move(storeFile)), clock_(clock) {}

GameServiceStore& LocalGameService::store() const {
    // store_ is mutable so that const readers can open the store too.
    if (!store_) store_ = std::make_unique<GameServiceStore>(storeFile_);
    return *store_;
}

std::string LocalGameService::desktopUserName() {
    long size = sysconf(_SC_GETPW_R_SIZE_MAX);
    // sysconf gives -1 when the system names no limit, hence the fallback size.
    std::vector<char> buffer(size > 0 ? static_cast<std::size_t>(size) : 16384);
    passwd entry{};
    passwd* found = nullptr;
    // A missing account is not an error: the call returns 0 and leaves found null. The strings of
    // the entry lie in buffer, so they are copied before it goes.
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found) {
        // The full name is the first comma-separated field of the comment.
        std::string full = found->pw_gecos ? found->pw_gecos : "";
        // "Full Name,Room 5" gives "Full Name"; without a comma the whole text is kept.
        full = full.substr(0, full.find(','));
        if (!full.empty()) return full;
        if (found->pw_name && *found->pw_name) return found->pw_name;
    }
    const char* user = std::getenv("USER");
    return user && *user ? user : "Player";
}

void LocalGameService::signIn(Done done) {
    finishSignIn(true, std::move(done));
}

void LocalGameService::finishSignIn(bool ok, Done done) {
    if (ok) {
        signedIn_ = true;
        // Only an empty name is filled, so one set earlier through setPlayerName() survives every
        // sign-in.
        if (store().playerName().empty()) store().setPlayerName(newPlayerName());
    }
    answer(std::move(done), ok);
}

void LocalGameService::showPage(GamePage::Kind kind, const std::string& id) {
    if (onShowPage) onShowPage(kind, id);
}

void LocalGameService::showLeaderboards() {
    showPage(GamePage::Kind::Leaderboards, {});
}

void LocalGameService::showLeaderboard(const std::string& id) {
    showPage(GamePage::Kind::Leaderboard, id);
}

void LocalGameService::showAchievements() {
    showPage(GamePage::Kind::Achievements, {});
}

void LocalGameService::reportScore(std::int64_t score, const std::string& id, Done done) {
    const bool ok = signedIn_ && offersLeaderboard(id);
    if (ok) store().addScore(id, score, store().playerName(), today());
    answer(std::move(done), ok);
}

void LocalGameService::reportProgress(const std::string& id, double percent, Done done) {
    const auto* a = signedIn_ ? achievement(id) : nullptr;
    // Once unlocked, an achievement is not written again, which keeps its first unlock date; the
    // answer is still true.
    if (a && store().unlockedDate(id).empty()) {
        // Progress on an incremental achievement is a share of its steps.
        const int total = std::max(a->steps, 1);
        // Fractions are cut off: 60 percent of 4 steps is 2. An achievement without steps counts
        // as one step, so 99 percent gives 0 and stores nothing, while 100 gives 1 and the date.
        const int steps = std::clamp(static_cast<int>(percent / 100.0 * total), 0, total);
        if (steps > store().steps(id) || percent >= 100)
            store().setProgress(id, steps, percent >= 100 ? today() : "");
    }
    answer(std::move(done), a != nullptr);
}

void LocalGameService::incrementAchievement(const std::string& id, int steps, Done done) {
    const auto* a = signedIn_ ? achievement(id) : nullptr;
    // An achievement that unlocks in one go refuses increments.
    const bool ok = a && a->steps > 0 && steps > 0;
    if (ok && store().unlockedDate(id).empty()) {
        // With 3 of 5 steps stored, an increment of 4 stops at 5 and unlocks.
        const int now = std::min(store().steps(id) + steps, a->steps);
        store().setProgress(id, now, now == a->steps ? today() : "");
    }
    answer(std::move(done), ok);
}

std::vector<GameScore> LocalGameService::topScores(const std::string& id, int count) const {
    return store().topScores(id, count, store().playerName());
}

std::vector<GameAchievement> LocalGameService::achievements() const {
    std::vector<GameAchievement> out;
    for (const auto& a : config_.achievements) {
        const std::string date = store().unlockedDate(a.id);
        out.push_back({a.id, a.steps, store().steps(a.id), !date.empty(), date});
    }
    return out;
}

const GameServiceConfig::Achievement* LocalGameService::achievement(const std::string& id) const {
    for (const auto& a : config_.achievements)
        if (a.id == id) return &a;
    // A found pointer refers into config_, so it must not outlive the service.
    return nullptr;
}

bool LocalGameService::offersLeaderboard(const std::string& id) const {
    return std::find(config_.leaderboards.begin(), config_.leaderboards.end(), id) !=
           config_.leaderboards.end();
}

void LocalGameService::answer(Done done, bool ok) {
    // An empty callback queues nothing, and so wakes nobody.
    if (done) later([done = std::move(done), ok] { done(ok); });
}

std::string LocalGameService::today() const {
    const std::time_t t = std::chrono::system_clock::to_time_t(clock_.now());
    std::tm local{};
    localtime_r(&t, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M", &local);
    return text;
}

}  // namespace engine
