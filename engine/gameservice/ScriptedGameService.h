#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/gameservice/LocalGameService.h"

namespace engine {

// The game service of tests and scripted runs: the local service on a store in memory, whose
// sign-ins answer what the script says, and which keeps every call it was given, in order.
class ScriptedGameService final : public LocalGameService {
  public:
    enum class SignInAnswer { Ok, Fail, Cancel };

    // One call as it was made; `signedIn` tells whether the service could take it.
    struct Call {
        std::string what;  // "signIn", "reportScore", "reportProgress", "increment", "show..."
        std::string id;
        double value = 0;
        bool signedIn = false;
    };

    ScriptedGameService(GameServiceConfig config, const WallClock& clock);

    // What the next sign-ins answer; Ok at first.
    void setSignInAnswer(SignInAnswer answer) { answer_ = answer; }
    // "ok", "fail" or "cancel"; false for any other word.
    static bool parseAnswer(const std::string& word, SignInAnswer& answer);

    void signIn(Done done) override;
    void showLeaderboards() override;
    void showLeaderboard(const std::string& id) override;
    void showAchievements() override;
    void reportScore(std::int64_t score, const std::string& id, Done done) override;
    void reportProgress(const std::string& id, double percent, Done done) override;
    void incrementAchievement(const std::string& id, int steps, Done done) override;

    const std::vector<Call>& calls() const { return calls_; }
    // One line: {"signedIn":true,"calls":[...],"achievements":{"ID":{"steps":1,"unlocked":false}}}
    std::string toJson() const;

  protected:
    // A scripted run's pages look the same on every machine.
    std::string newPlayerName() const override { return "Player"; }

  private:
    void record(std::string what, const std::string& id, double value = 0);

    SignInAnswer answer_ = SignInAnswer::Ok;
    std::vector<Call> calls_;
};

}  // namespace engine
