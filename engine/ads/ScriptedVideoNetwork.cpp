/*
 * Plays out a scripted outcome per placement without waiting for loads or drawing full-screen
 * advertisements. show() looks up the fill, updates its counters at once and posts the matching
 * reports, which listeners get in a later frame. A show does not use up the fill, so a ready
 * placement remains ready.
 */
#include "engine/ads/ScriptedVideoNetwork.h"

namespace engine {

namespace {
template <class Map, class Key>
int countOf(const Map& m, const Key& k) {
    // Uses find() rather than operator[], so asking about an unknown key adds no entry.
    auto it = m.find(k);
    return it == m.end() ? 0 : it->second;
}
}  // namespace

ScriptedVideoNetwork::Fill ScriptedVideoNetwork::fill(const std::string& placement) const {
    auto it = fills_.find(placement);
    return it == fills_.end() ? Fill::Never : it->second;
}

std::optional<ScriptedVideoNetwork::Fill> ScriptedVideoNetwork::fillNamed(const std::string& name) {
    if (name == "ready") return Fill::Ready;
    if (name == "never") return Fill::Never;
    if (name == "fail") return Fill::Fail;
    if (name == "skip") return Fill::Skip;
    return std::nullopt;
}

bool ScriptedVideoNetwork::isReady(const std::string& placement) {
    return initialized() && fill(placement) != Fill::Never;
}

bool ScriptedVideoNetwork::bannerReady(const std::string& placement) {
    // A Fail placement passes isReady() so that show() can fail, but its banner is refused here.
    return isReady(placement) && fill(placement) != Fill::Fail;
}

void ScriptedVideoNetwork::show(const std::string& placement) {
    // Counted before the readiness test; a request refused there adds nothing to shown_ or ended_.
    ++requested_[placement];
    if (!isReady(placement)) {
        reportError("placement \"" + placement + "\" has nothing ready to show");
        reportFinish(placement, AdResult::Failed);
        return;
    }
    AdResult result = AdResult::Finished;
    if (fill(placement) == Fill::Fail) {
        result = AdResult::Failed;
        reportError("placement \"" + placement + "\" failed to show");
    } else {
        if (fill(placement) == Fill::Skip) result = AdResult::Skipped;
        ++shown_[placement];
        reportStart(placement);
    }
    // One show of a Skip placement leaves requested 1, shown 1 and ended Skipped 1; for Fail,
    // shown stays 0 and ended Failed is 1.
    ++ended_[{placement, result}];
    reportFinish(placement, result);
}

int ScriptedVideoNetwork::requested(const std::string& placement) const {
    return countOf(requested_, placement);
}

int ScriptedVideoNetwork::shown(const std::string& placement) const {
    return countOf(shown_, placement);
}

int ScriptedVideoNetwork::ended(const std::string& placement, AdResult result) const {
    return countOf(ended_, std::pair{placement, result});
}

}  // namespace engine
