#pragma once

#include "engine/Math.h"

namespace engine {
class Node;
}

namespace services {
class PlayGames;
}

namespace design {

// The game service's corner of a screen (the main menu carries one), centred at `at`: a
// sign-in button while signed out, and while signed in a panel with the leaderboard and
// achievements buttons, all run by a PlayGames on `screen`. It opens signed out.
services::PlayGames& gameServicePanel(engine::Node& screen, engine::Vec3 at);

}  // namespace design
