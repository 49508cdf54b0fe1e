#pragma once

// The real Klondike screen in a fresh headless tree: frames of 1/60 s, a person's taps and drags
// at screen points, and a table laid out card by card for rule tests.
#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Audio.h"
#include "engine/Device.h"
#include "engine/Prefs.h"
#include "engine/SceneTree.h"
#include "engine/WallClock.h"
#include "engine/render/PictureBank.h"
#include "games/klondike/CanvasGame.h"

namespace klondike::test {

// A table position: card text forms ("07#3"), bottom first; "~07#3" lies face-down.
struct TableLayout {
    std::array<std::vector<std::string>, 7> tableau{};  // braces keep designated initializers quiet
    std::array<std::vector<std::string>, 4> foundations{};
    std::vector<std::string> waste{};
    // Laid on top of the stock.
    std::vector<std::string> stock{};
    // Where the cards named nowhere go: -1 the stock (under `stock`), else face-down under the
    // named cards of that tableau pile.
    int sparePile = -1;
};

// One program with the Klondike screen: services, tree, and the gestures of a person.
class KlondikeTable {
  public:
    static constexpr double kFrame = 1.0 / 60.0;

    KlondikeTable();
    ~KlondikeTable();
    KlondikeTable(const KlondikeTable&) = delete;
    KlondikeTable& operator=(const KlondikeTable&) = delete;

    // Stores the play choices and the sound switch, seeds the shared generator, loads the
    // screen; no frame has run yet.
    void open(bool spanish, bool threeCards, std::uint32_t seed = 1, bool sound = false);
    // open, then frames until the deal has ended and every card is at rest.
    void deal(bool spanish, bool threeCards, std::uint32_t seed = 1, bool sound = false);

    void step(int frames = 1);
    // Whole frames for `seconds` of game time.
    void stepSeconds(double seconds);
    // Frames until no card glides or turns and the table runs no task (at most `limit` s).
    void settle(double limit = 5);
    // Some card glides or turns.
    bool moving() const;

    CanvasGame& game() const { return *game_; }
    engine::Node& card(std::string_view text) const;  // the node "Card" + text
    engine::Node& pile(int number) const;             // the node "Pilo" + two digits
    // The cards of a pile, bottom first (a tableau chain, or direct children).
    std::vector<engine::Node*> pileCards(int number) const;
    std::vector<std::string> pileTexts(int number) const;
    // Every card node of the screen, in or out of the piles.
    std::vector<engine::Node*> allCards() const;
    // Every card text of the chosen deck.
    std::vector<std::string> deckTexts() const;

    // Where a person touches a card: the strip left visible when cards lie on it.
    engine::Vec2 touchPoint(const engine::Node& card) const;
    engine::Vec2 screenAt(engine::Vec2 world) const;
    // Press and release at a world point, then one frame.
    void tapAt(engine::Vec2 world);
    void tapCard(const engine::Node& card) { tapAt(touchPoint(card)); }
    void tapStock();
    // Press at `from`, one frame; `steps` moves toward `to` a frame apart; release; one frame.
    void drag(engine::Vec2 from, engine::Vec2 to, int steps = 6);
    void dragCard(const engine::Node& card, engine::Vec2 to, int steps = 6) {
        drag(touchPoint(card), to, steps);
    }
    // Where a card dragged onto pile `number` is released: on its top card, or its own place.
    engine::Vec2 pileDropPoint(int number) const;
    void dragToPile(const engine::Node& card, int number, int steps = 6) {
        dragCard(card, pileDropPoint(number), steps);
    }

    // Lays the table out at rest; the deal must have ended.
    void lay(const TableLayout& layout);

    int score() const;
    int moves() const;
    void setScore(int points);
    std::string stockCountText() const;
    int soundsPlayed() const { return audio.playedCount(); }
    bool faceDown(const engine::Node& card) const { return CanvasGame::isCartaGirada(&card); }
    // The card carries a drag handler that is switched on.
    bool handled(const engine::Node& card) const;
    // The tree as dump JSON without the sound switch, whose picture shows the choice.
    std::string dumpWithoutSoundSwitch() const;

    // Runs after every frame that step() runs, e.g. to check the table's invariants.
    std::function<void()> afterEachFrame;

    // Declared before the tree: its components still reach them while it is torn down.
    std::unique_ptr<engine::Prefs> prefs = engine::Prefs::inMemory();
    engine::SilentAudio audio;
    engine::Device device;
    engine::VirtualClock clock{engine::WallClock::TimePoint{}};
    engine::PictureBank pictures;
    engine::SceneTree tree{
        engine::Services().with(*prefs).with(audio).with(device).with(clock).with(pictures)};

  private:
    CanvasGame* game_ = nullptr;
};

class KlondikeFixture : public ::testing::Test {
  protected:
    KlondikeTable table;
};

}  // namespace klondike::test
