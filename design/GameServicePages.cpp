/*
 * Records a page with the game service, then loads the screen for its kind.
 */
#include "design/GameServicePages.h"

#include "engine/SceneTree.h"

namespace design {

void showGameServicePage(engine::SceneTree& tree, engine::GamePage::Kind kind,
                         const std::string& leaderboardId) {
    using Kind = engine::GamePage::Kind;
    // activeScreen() is read before loadScreen, so the page remembers the screen it was opened
    // from.
    tree.services().gameService().pushPage({kind, leaderboardId, tree.activeScreen()});
    tree.loadScreen(kind == Kind::Leaderboards  ? kLeaderboardsScreen
                    : kind == Kind::Leaderboard ? kLeaderboardScreen
                                                : kAchievementsScreen);
}

}  // namespace design
