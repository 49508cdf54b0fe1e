#pragma once

#include <string>

namespace engine {
class SceneTree;
class PictureBank;
}  // namespace engine

namespace design {

// The screen the window opens on: the Klondike main menu.
inline const std::string kFirstScreen = "MainSceneZorarured";

// Registers every screen's builder and every template with the tree.
void registerScreens(engine::SceneTree& tree);
// Adds every picture the screens show.
void addPictures(engine::PictureBank& bank);

}  // namespace design
