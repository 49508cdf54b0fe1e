#include "design/Screens.h"

#include "art/CardArt.h"
#include "art/CoinArt.h"
#include "art/DemoArt.h"
#include "art/TableArt.h"
#include "design/CoinDesign.h"
#include "design/DemoScreen.h"
#include "design/KlondikeScreen.h"
#include "design/KlondikeSettingsScreen.h"
#include "design/ToastDesign.h"
#include "engine/SceneTree.h"

namespace design {

void registerScreens(engine::SceneTree& tree) {
    tree.registerScreen("Demo", buildDemoScreen);
    tree.registerScreen("GameSceneZorarured", buildKlondikeScreen, relayKlondikeScreen);
    tree.registerScreen("ConfigGameSceneZorarured", buildKlondikeSettingsScreen,
                        relayKlondikeSettingsScreen);
    registerToastTemplates(tree);
    registerCoinTemplates(tree);
}

void addPictures(engine::PictureBank& bank) {
    art::addDemoPictures(bank);
    art::addCardPictures(bank);
    art::addTablePictures(bank);
    art::addCoinPictures(bank);
}

}  // namespace design
