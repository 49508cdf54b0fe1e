#pragma once

#include <functional>
#include <string>

#include "engine/Task.h"

namespace engine {
class Node;
class SceneTree;
namespace ui {
class Text;
}
}  // namespace engine

namespace economy {

// A row of coins leaving `source` one after another and gliding to `target`, each crediting
// one coin as it lands, while `label` counts down from "+count". The daily gift and the finish
// screens fly their coins this way.
struct CoinFlight {
    // The template of one flying coin (a node carrying a CoinEffect).
    std::string coinTemplate = "FlyingCoin";
    engine::Node* source = nullptr;
    engine::Node* target = nullptr;
    engine::ui::Text* label = nullptr;
    int count = 0;
    // Seconds before the first coin and between two coins.
    double delay = 0;
    double gap = 0.1;
    // Seconds each coin flies; 0 keeps the coin's own.
    float flightTime = 0;
    // After each landing.
    std::function<void()> landed;
    // Whether each landing credits its coin; false when they were all credited before the flight.
    bool credits = true;
};

// The flight as a timed task for the component that owns it: the coins are children of the
// source, so they end with it.
engine::Task flyCoins(engine::SceneTree& tree, CoinFlight flight);

}  // namespace economy
