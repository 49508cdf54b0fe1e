#pragma once

// The real FreeCell screen in a fresh headless tree: frames of 1/60 s, a person's taps and drags
// at screen points, and a table laid out card by card for rule tests.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "games/freecell/CanvasGameFreeCell.h"
#include "tests/games/cards/CardTable.h"

namespace freecell::test {

// A table position: card text forms ("7#3"), bottom first.
struct TableLayout {
    std::array<std::vector<std::string>, 8> cascades{};
    std::array<std::string, 4> cells{};  // "" for an empty free cell
    // Each foundation holds its suit from the ace up to this rank (0: empty).
    std::array<int, 4> foundations{};
    // The cascade that takes the cards named nowhere, under its named cards, kings on top; -1
    // when every card is named.
    int sparePile = 7;
};

class FreeCellTable : public cards::test::CardTable {
  public:
    // Stores the sound switch, seeds the shared generator, loads the screen; no frame yet.
    void open(std::uint32_t seed = 1, bool sound = false);
    // open, then frames until the deal has ended and every card is at rest.
    void deal(std::uint32_t seed = 1, bool sound = false);

    // No card glides and the table runs no task.
    bool atRest() const override;

    CanvasGameFreeCell& game() const { return *game_; }
    // The table's screen is still the one shown (a won game leaves it for the finish screen).
    bool onTable() const { return tree.activeScreen() == "GameSceneFreeCell"; }
    engine::Node& cascade(int i) const {
        return *game_->pilonsTauler.at(static_cast<std::size_t>(i));
    }
    engine::Node& cell(int j) const {
        return *game_->pilonsFreecell.at(static_cast<std::size_t>(j));
    }
    engine::Node& foundation(int k) const {
        return *game_->pilonsFinal.at(static_cast<std::size_t>(k));
    }
    // The cards of a pile node, bottom first (a cascade's chain, or direct children).
    std::vector<engine::Node*> pileCards(const engine::Node& pile) const;
    std::vector<std::string> pileTexts(const engine::Node& pile) const;
    // Every card text of the deck.
    static std::vector<std::string> deckTexts();

    engine::Vec2 touchPoint(const engine::Node& card) const {
        return CardTable::touchPoint(card, game_->separacioCartesPilo);
    }
    void tapCard(const engine::Node& card) { tapAt(touchPoint(card)); }
    // Where a card is released over a pile: on its top card, or its own place.
    engine::Vec2 dropPoint(const engine::Node& pile) const;
    void dragTo(const engine::Node& card, const engine::Node& pile, int steps = 6) {
        drag(touchPoint(card), dropPoint(pile), steps);
    }

    // Lays the table out at rest, with fresh drag handlers and tints; the deal must have ended.
    void lay(const TableLayout& layout);

    int score() const;
    int moves() const;
    void setScore(int points);
    int soundsPlayed() const;
    // The card carries a drag handler.
    bool handled(const engine::Node& card) const;
    // The card shows the grey of a card that cannot move.
    bool grey(const engine::Node& card) const;

  private:
    CanvasGameFreeCell* game_ = nullptr;
};

class FreeCellFixture : public ::testing::Test {
  protected:
    FreeCellTable table;
};

}  // namespace freecell::test
