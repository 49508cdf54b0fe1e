#pragma once

namespace engine {
class Node;
class SceneTree;
}  // namespace engine

namespace design {

// The dialogs a menu screen carries, each hidden until it has something to show.
struct Dialogs {
    // The about box's content, which the menu shows with setActive(true).
    engine::Node* about = nullptr;
    // The notification dialog's and the rate prompt's content.
    engine::Node* notification = nullptr;
    engine::Node* rate = nullptr;
};

// Adds, under `root`, the dialogs' library: the palette on "DialogsLibrary", and below it
// "DialogNotification" and "DialogRateUs" (in that order, so that a due notification wins over
// a due rate prompt) and "DialogAbout", each with its "Body". A screen that carries the
// notification dialog and the rate prompt counts a start on every load.
Dialogs addDialogs(engine::Node& root, bool notificationAndRate = true);

// "Dialogs": the menus' dialogs on the felt, with buttons that open the about box, until the
// menus carry them.
void buildDialogsScreen(engine::SceneTree& tree, engine::Node& root);

}  // namespace design
