#include "design/Screens.h"

#include "art/DemoArt.h"
#include "design/DemoScreen.h"
#include "engine/SceneTree.h"

namespace design {

void registerScreens(engine::SceneTree& tree) { tree.registerScreen("Demo", buildDemoScreen); }

void addPictures(engine::PictureBank& bank) { art::addDemoPictures(bank); }

}  // namespace design
