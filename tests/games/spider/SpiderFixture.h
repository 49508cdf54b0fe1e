#pragma once

// The real Spider screen in a fresh headless tree: frames of 1/60 s, a person's taps and drags
// at screen points, and a table laid out card by card for rule tests.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/SceneTree.h"
#include "engine/audio/Audio.h"
#include "engine/prefs/Prefs.h"
#include "games/spider/CanvasGameSpider.h"
#include "tests/games/cards/CardTable.h"

namespace spider::test {

// A table position: card text forms ("7#3"), bottom first; "~7#3" lies face-down.
struct SpiderLayout {
    std::array<std::vector<std::string>, 10> tableau{};
    int stacks = 5;  // left in the stock, ten undealt cards each
};

class SpiderTable : public cards::test::CardTable {
  public:
    // Stores the mode and the sound switch, seeds the shared generator, loads the screen; no
    // frame has run yet.
    void open(int mode, std::uint32_t seed = 1, bool sound = false);
    // open, then frames until the deal has ended and the table is at rest.
    void deal(int mode, std::uint32_t seed = 1, bool sound = false);

    // No card glides or turns and the table runs no task.
    bool atRest() const override;

    CanvasGameSpider& game() const { return *game_; }
    // The cards of tableau pile `number`, bottom first.
    std::vector<engine::Node*> pileCards(int number) const;
    std::vector<std::string> pileTexts(int number) const;
    // Every card text of the game in play, repeats included: on the table and undealt, less
    // the suits already completed.
    const std::vector<std::string>& deck() const { return deck_; }
    // Every card text of the mode's 104 cards.
    static std::vector<std::string> modeDeck(int mode);

    // Lays the table out at rest (the deal must have ended); the undealt cards are any of the
    // mode's cards not laid out, ten per stack.
    void lay(const SpiderLayout& layout);

    engine::Vec2 touchPoint(const engine::Node& card) const {
        return CardTable::touchPoint(card, game_->separacioCartesPilo);
    }
    void tapCard(const engine::Node& card) { tapAt(touchPoint(card)); }
    engine::Vec2 stockPoint() const;
    void tapStock() { tapAt(stockPoint()); }
    // Where a run dragged onto pile `number` is released: on its top card, or its place.
    engine::Vec2 pileDropPoint(int number) const;
    void dragToPile(const engine::Node& card, int number, int steps = 6) {
        drag(touchPoint(card), pileDropPoint(number), steps);
    }

    int score() const;
    int moves() const;
    void setScore(int points);
    bool handled(const engine::Node& card) const;
    bool grey(const engine::Node& card) const;
    // Completed-suit pictures shown.
    int suitsShown() const;

  private:
    CanvasGameSpider* game_ = nullptr;
    std::vector<std::string> deck_;
    int mode_ = 0;
};

class SpiderFixture : public ::testing::Test {
  protected:
    SpiderTable table;
};

// A text form's card node name, for messages.
inline std::string cardText(const engine::Node& card) {
    return card.name().substr(4);
}

}  // namespace spider::test
