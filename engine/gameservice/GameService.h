#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine {

// One entry of a leaderboard as the service's pages show it.
struct GameScore {
    std::int64_t score = 0;
    std::string player;
    std::string date;     // local time, "YYYY-MM-DD HH:MM"
    bool latest = false;  // the player's most recent report to this leaderboard
};

// One achievement as the service's pages show it.
struct GameAchievement {
    std::string id;
    int totalSteps = 0;  // 0 for one that unlocks in one go
    int steps = 0;       // steps taken so far (incremental ones)
    bool unlocked = false;
    std::string unlockedDate;  // "" while locked
};

// A page of the service, which the app shows as a screen of its own.
struct GamePage {
    enum class Kind { Leaderboards, Leaderboard, Achievements };
    Kind kind = Kind::Leaderboards;
    std::string leaderboardId;  // for Kind::Leaderboard
    std::string returnScreen;   // the screen the page was opened from
};

// The online game service: sign-in, leaderboards and achievements. Every answer arrives later,
// on the frame loop's thread, as a real service's would: implementations queue their callbacks
// with later() and the frame loop runs them through deliverPending().
class GameService {
  public:
    using Done = std::function<void(bool ok)>;

    virtual ~GameService() = default;

    virtual void setDebugLog(bool on) = 0;
    // Makes this the service the platform's calls go to.
    virtual void activate() = 0;
    virtual void signIn(Done done) = 0;
    virtual bool isSignedIn() const = 0;
    virtual void showLeaderboards() = 0;
    virtual void showLeaderboard(const std::string& id) = 0;
    virtual void showAchievements() = 0;
    virtual void reportScore(std::int64_t score, const std::string& id, Done done) = 0;
    // `percent` of 100 or more unlocks the achievement.
    virtual void reportProgress(const std::string& id, double percent, Done done) = 0;
    virtual void incrementAchievement(const std::string& id, int steps, Done done) = 0;

    // What the pages show.
    virtual std::string playerName() const = 0;
    virtual std::vector<std::string> leaderboardIds() const = 0;
    // The best `count` scores of a leaderboard, best first.
    virtual std::vector<GameScore> topScores(const std::string& id, int count) const = 0;
    virtual std::vector<GameAchievement> achievements() const = 0;

    // Runs the callbacks queued so far (those they queue wait for the next call).
    void deliverPending();
    bool hasPending() const { return !pending_.empty(); }
    // Told whenever a callback is queued, so the frame loop can wake up for it.
    void setWaker(std::function<void()> wake) { wake_ = std::move(wake); }

    // Pages open on top of each other; the back key leaves the topmost.
    void pushPage(GamePage page) {
        resuming_.clear();
        pages_.push_back(std::move(page));
    }
    // The page on top; a list of leaderboards when none is open.
    GamePage currentPage() const { return pages_.empty() ? GamePage{} : pages_.back(); }
    // Leaves the page on top; answers the screen to return to ("" when none was open).
    std::string popPage();
    // Whether `screen` is being opened again because a page on it was left, rather than anew;
    // asking ends the question. A screen that acts once when it opens (pays, reports) asks.
    bool takeResumed(const std::string& screen);
    // How a page request reaches the app's screens; without it pages are not shown.
    std::function<void(GamePage::Kind, const std::string& leaderboardId)> onShowPage;

  protected:
    void later(std::function<void()> callback);

  private:
    std::vector<std::function<void()>> pending_;
    std::function<void()> wake_;
    std::vector<GamePage> pages_;
    std::string resuming_;  // the screen a page was last left for
};

}  // namespace engine
