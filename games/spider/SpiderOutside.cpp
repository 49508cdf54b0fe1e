#include "games/spider/SpiderOutside.h"

namespace spider {

// Not wired yet: FullBanner::showInterstitial.
void SpiderOutside::showInterstitial(engine::SceneTree&) {}

// Not wired yet: PlayGames::reportScoreSpider(points), then
// unlockArchievementIncrementBy1Spider() and unlockArchievementsFinishSpider().
void SpiderOutside::reportFinish(engine::SceneTree&, int) {}

// Not wired yet: PlayGames::showLeaderBoardGameModeSpider.
void SpiderOutside::showLeaderBoard(engine::SceneTree&) {}

// Not wired yet: PlayGames::showArchivementsStatic.
void SpiderOutside::showAchievements(engine::SceneTree&) {}

}  // namespace spider
