/*
 * Records each sign-in, page request and report, then lets LocalGameService carry it out. Sign-in
 * differs: it ends with the answer the script has set instead of always succeeding. toJson()
 * writes out the recorded calls together with the achievements that have made progress.
 */
#include "engine/gameservice/ScriptedGameService.h"

#include "engine/Json.h"

namespace engine {

ScriptedGameService::ScriptedGameService(GameServiceConfig config, const WallClock& clock)
    : LocalGameService(std::move(config), ":memory:", clock) {}

bool ScriptedGameService::parseAnswer(const std::string& word, SignInAnswer& answer) {
    if (word == "ok")
        answer = SignInAnswer::Ok;
    else if (word == "fail")
        answer = SignInAnswer::Fail;
    else if (word == "cancel")
        answer = SignInAnswer::Cancel;
    else
        return false;
    // An unknown word returns before this and leaves answer as it was.
    return true;
}

void ScriptedGameService::record(std::string what, const std::string& id, double value) {
    // Runs before the call takes effect, so a first successful sign-in is recorded with signedIn
    // false.
    calls_.push_back({std::move(what), id, value, isSignedIn()});
}

void ScriptedGameService::signIn(Done done) {
    // Indexed by SignInAnswer, so the words must stay in the order of its values.
    static constexpr const char* kAnswers[] = {"ok", "fail", "cancel"};
    record(std::string("signIn:") + kAnswers[static_cast<int>(answer_)], {});
    // Fail and Cancel both answer false and differ only in the record, as "signIn:fail" and
    // "signIn:cancel". Neither ends an earlier sign-in.
    finishSignIn(answer_ == SignInAnswer::Ok, std::move(done));
}

void ScriptedGameService::showLeaderboards() {
    record("showLeaderboards", {});
    LocalGameService::showLeaderboards();
}

void ScriptedGameService::showLeaderboard(const std::string& id) {
    record("showLeaderboard", id);
    LocalGameService::showLeaderboard(id);
}

void ScriptedGameService::showAchievements() {
    record("showAchievements", {});
    LocalGameService::showAchievements();
}

void ScriptedGameService::reportScore(std::int64_t score, const std::string& id, Done done) {
    // A double holds whole numbers exactly up to 2^53; larger scores may be rounded in the record,
    // while the store gets the exact one.
    record("reportScore", id, static_cast<double>(score));
    LocalGameService::reportScore(score, id, std::move(done));
}

void ScriptedGameService::reportProgress(const std::string& id, double percent, Done done) {
    record("reportProgress", id, percent);
    LocalGameService::reportProgress(id, percent, std::move(done));
}

void ScriptedGameService::incrementAchievement(const std::string& id, int steps, Done done) {
    record("increment", id, steps);
    LocalGameService::incrementAchievement(id, steps, std::move(done));
}

std::string ScriptedGameService::toJson() const {
    JsonWriter w;
    w.beginObject().key("signedIn").value(isSignedIn()).key("calls").beginArray();
    for (const Call& c : calls_) {
        w.beginObject().key("call").value(c.what);
        if (!c.id.empty()) w.key("id").value(c.id);
        // A reported score of 0 therefore appears without a "value" key.
        if (c.value != 0) w.key("value").value(c.value);
        w.key("signedIn").value(c.signedIn).endObject();
    }
    w.endArray().key("achievements").beginObject();
    for (const GameAchievement& a : achievements()) {
        // Untouched achievements are left out, which keeps the line short when many are
        // configured.
        if (a.steps == 0 && !a.unlocked) continue;
        w.key(a.id).beginObject().key("steps").value(a.steps).key("unlocked").value(a.unlocked);
        w.endObject();
    }
    w.endObject().endObject();
    return w.take();
}

}  // namespace engine
