#pragma once

#include <memory>
#include <string>

#include "engine/gameservice/GameService.h"
#include "engine/gameservice/GameServiceStore.h"

namespace engine {

class WallClock;

// The game service of this desktop, which has no online one: the player signs in as the
// desktop user, and scores and achievements are kept in the service's own store. As with a real
// service, reports made while signed out, or naming a leaderboard or achievement the service
// does not offer, are lost, and every answer comes later on the frame loop's thread.
class LocalGameService : public GameService {
  public:
    // The store's file (":memory:" for none) is opened at the first call that needs it, so a
    // run that never uses the service never pays for it.
    LocalGameService(GameServiceConfig config, std::string storeFile, const WallClock& clock);

    // The desktop user's full name from the account database, else the login name.
    static std::string desktopUserName();

    void setDebugLog(bool on) override { debugLog_ = on; }
    void activate() override { active_ = true; }
    void signIn(Done done) override;
    bool isSignedIn() const override { return signedIn_; }
    void showLeaderboards() override;
    void showLeaderboard(const std::string& id) override;
    void showAchievements() override;
    void reportScore(std::int64_t score, const std::string& id, Done done) override;
    void reportProgress(const std::string& id, double percent, Done done) override;
    void incrementAchievement(const std::string& id, int steps, Done done) override;

    std::string playerName() const override { return store().playerName(); }
    // The name the pages show from now on; the first sign-in takes the desktop user's.
    void setPlayerName(const std::string& name) { store().setPlayerName(name); }
    std::vector<std::string> leaderboardIds() const override { return config_.leaderboards; }
    std::vector<GameScore> topScores(const std::string& id, int count) const override;
    std::vector<GameAchievement> achievements() const override;

    bool active() const { return active_; }
    bool debugLog() const { return debugLog_; }

  protected:
    // Ends a sign-in: signs in on success; answers `done` later.
    void finishSignIn(bool ok, Done done);
    // The name a first sign-in gives the player.
    virtual std::string newPlayerName() const { return desktopUserName(); }

  private:
    const GameServiceConfig::Achievement* achievement(const std::string& id) const;
    bool offersLeaderboard(const std::string& id) const;
    void answer(Done done, bool ok);
    std::string today() const;
    GameServiceStore& store() const;
    void showPage(GamePage::Kind kind, const std::string& id);

    GameServiceConfig config_;
    std::string storeFile_;
    mutable std::unique_ptr<GameServiceStore> store_;
    const WallClock& clock_;
    bool signedIn_ = false;
    bool active_ = false;
    bool debugLog_ = true;
};

}  // namespace engine
