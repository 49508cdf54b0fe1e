#include "games/spider/SpiderOutside.h"

#include "economy/FullBanner.h"
#include "services/PlayGames.h"

namespace spider {

void SpiderOutside::showInterstitial(engine::SceneTree&) {
    economy::FullBanner::showInterstitial();
}

// The four-suit mode has no five-game achievement: its step finds no identifier and is skipped.
void SpiderOutside::reportFinish(engine::SceneTree& tree, int points) {
    services::PlayGames::reportScoreSpider(tree, points);
    services::PlayGames::unlockArchievementIncrementBy1Spider(tree);
    services::PlayGames::unlockArchievementsFinishSpider(tree);
}

void SpiderOutside::showLeaderBoard(engine::SceneTree& tree) {
    services::PlayGames::showLeaderBoardGameModeSpider(tree);
}

void SpiderOutside::showAchievements(engine::SceneTree& tree) {
    services::PlayGames::showArchivementsStatic(tree);
}

}  // namespace spider
