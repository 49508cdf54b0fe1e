#include "design/Screens.h"

#include "art/CardArt.h"
#include "art/DemoArt.h"
#include "art/TableArt.h"
#include "design/AchievementsScreen.h"
#include "design/DemoScreen.h"
#include "design/GameServicePages.h"
#include "design/KlondikeScreen.h"
#include "design/KlondikeSettingsScreen.h"
#include "design/LeaderboardScreen.h"
#include "design/LeaderboardsScreen.h"
#include "engine/SceneTree.h"

namespace design {

void registerScreens(engine::SceneTree& tree) {
    tree.registerScreen("Demo", buildDemoScreen);
    tree.registerScreen("GameSceneZorarured", buildKlondikeScreen);
    tree.registerScreen("ConfigGameSceneZorarured", buildKlondikeSettingsScreen);
    tree.registerScreen(kLeaderboardsScreen, buildLeaderboardsScreen);
    tree.registerScreen(kLeaderboardScreen, buildLeaderboardScreen);
    tree.registerScreen(kAchievementsScreen, buildAchievementsScreen);
}

void addPictures(engine::PictureBank& bank) {
    art::addDemoPictures(bank);
    art::addCardPictures(bank);
    art::addTablePictures(bank);
}

}  // namespace design
