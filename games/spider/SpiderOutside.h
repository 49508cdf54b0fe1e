#pragma once

namespace engine {
class SceneTree;
}

namespace spider {

// The calls the Spider game makes to services that live outside it: the interstitial
// advertisement and the online game service, kept in this one place.
class SpiderOutside {
  public:
    // Before the finish screen opens.
    static void showInterstitial(engine::SceneTree& tree);
    // The finish screen reports the result of the game in the current mode.
    static void reportFinish(engine::SceneTree& tree, int points);
    static void showLeaderBoard(engine::SceneTree& tree);
    static void showAchievements(engine::SceneTree& tree);
};

}  // namespace spider
