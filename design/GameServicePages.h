#pragma once

#include <string>

#include "engine/gameservice/GameService.h"

namespace engine {
class SceneTree;
}

namespace design {

// The screens of the game service's pages.
inline const std::string kLeaderboardsScreen = "GameServiceLeaderboards";
inline const std::string kLeaderboardScreen = "GameServiceLeaderboard";
inline const std::string kAchievementsScreen = "GameServiceAchievements";

// Opens a page of the service over the active screen, which its back key returns to.
void showGameServicePage(engine::SceneTree& tree, engine::GamePage::Kind kind,
                         const std::string& leaderboardId);

}  // namespace design
