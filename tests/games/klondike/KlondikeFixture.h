#pragma once

// The real Klondike screen in a fresh headless tree: frames of 1/60 s, a person's taps and drags
// at screen points, and a table laid out card by card for rule tests.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/SceneTree.h"
#include "engine/audio/Audio.h"
#include "engine/device/Device.h"
#include "engine/prefs/Prefs.h"
#include "games/klondike/CanvasGame.h"
#include "tests/games/cards/CardTable.h"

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
class KlondikeTable : public cards::test::CardTable {
  public:
    // Stores the play choices and the sound switch, seeds the shared generator, loads the
    // screen; no frame has run yet.
    void open(bool spanish, bool threeCards, std::uint32_t seed = 1, bool sound = false);
    // open, then frames until the deal has ended and every card is at rest.
    void deal(bool spanish, bool threeCards, std::uint32_t seed = 1, bool sound = false);

    // No card glides or turns and the table runs no task.
    bool atRest() const override;

    CanvasGame& game() const { return *game_; }
    // The cards of a pile, bottom first (a tableau chain, or direct children).
    std::vector<engine::Node*> pileCards(int number) const;
    std::vector<std::string> pileTexts(int number) const;
    // Every card text of the chosen deck.
    std::vector<std::string> deckTexts() const;

    // Where a person touches a card: the strip left visible when cards lie on it.
    engine::Vec2 touchPoint(const engine::Node& card) const {
        return CardTable::touchPoint(card, game_->separacioCartesPilo);
    }
    void tapCard(const engine::Node& card) { tapAt(touchPoint(card)); }
    void tapStock();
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

  private:
    CanvasGame* game_ = nullptr;
};

class KlondikeFixture : public ::testing::Test {
  protected:
    KlondikeTable table;
};

}  // namespace klondike::test
