#pragma once

// A headless program with the real screens for card-table tests: frames of 1/60 s, the gestures
// of a person at screen points, and the card and pile nodes of the table on screen.
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/Math.h"
#include "tools/AppContext.h"

namespace engine {
class Node;
}

namespace cards::test {

class CardTable {
  public:
    static constexpr double kFrame = 1.0 / 60.0;

    CardTable();
    virtual ~CardTable();
    CardTable(const CardTable&) = delete;
    CardTable& operator=(const CardTable&) = delete;

    void step(int frames = 1);
    // Whole frames for `seconds` of game time.
    void stepSeconds(double seconds);
    // Some card glides or turns.
    bool moving() const;
    // Nothing moves and the table runs no task.
    virtual bool atRest() const { return !moving(); }
    // Frames until atRest() (at most `limit` s); throws when the table never comes to rest.
    void settle(double limit = 5);

    engine::Node& card(std::string_view text) const;  // the node "Card" + text
    engine::Node& pile(int number) const;             // the node "Pilo" + two digits
    // Every card node of the screen, in or out of the piles, in drawing order.
    std::vector<engine::Node*> allCards() const;

    engine::Vec2 screenAt(engine::Vec2 world) const;
    // Where a person touches a card: the strip left visible when cards lie on it, a pile
    // spacing high, or its middle when it lies uncovered.
    engine::Vec2 touchPoint(const engine::Node& card, float spacing) const;
    // Press and release at a world point, then one frame.
    void tapAt(engine::Vec2 world);
    // Press at `from`, one frame; `steps` moves toward `to` a frame apart; release; one frame.
    void drag(engine::Vec2 from, engine::Vec2 to, int steps = 6);

    // Runs after every frame that step() runs, e.g. to check the table's invariants.
    std::function<void()> afterEachFrame;
    // The whole headless program, for its service doubles.
    tools::AppContext& program() const { return *program_; }

  private:
    // First: the references below point into it.
    std::unique_ptr<tools::AppContext> program_;

  public:
    engine::SceneTree& tree;
    engine::Prefs& prefs;
    engine::Audio& audio;
    engine::Device& device;
};

}  // namespace cards::test
