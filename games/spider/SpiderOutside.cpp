#include "games/spider/SpiderOutside.h"

#include "economy/FullBanner.h"

namespace spider {

void SpiderOutside::showInterstitial(engine::SceneTree&) {
    economy::FullBanner::showInterstitial();
}

// Not wired yet: PlayGames::reportScoreSpider(points), then
// unlockArchievementIncrementBy1Spider() and unlockArchievementsFinishSpider().
void SpiderOutside::reportFinish(engine::SceneTree&, int) {}

// Not wired yet: PlayGames::showLeaderBoardGameModeSpider.
void SpiderOutside::showLeaderBoard(engine::SceneTree&) {}

// Not wired yet: PlayGames::showArchivementsStatic.
void SpiderOutside::showAchievements(engine::SceneTree&) {}

}  // namespace spider
