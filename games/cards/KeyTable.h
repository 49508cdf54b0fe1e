#pragma once

#include <string>
#include <vector>

namespace engine {
class Node;
}

namespace cards {

// What a game's table tells keyboard play about itself; moving the focus, picking up, dropping
// and speaking are alike for every game.
class KeyTable {
  public:
    virtual ~KeyTable() = default;

    // Every pile, cell, foundation and the stock, always in the same order (the focus goes
    // through them as they lie on screen).
    virtual std::vector<engine::Node*> keyPiles() const = 0;
    // False while dealing, finishing automatically, or after the end.
    virtual bool mayPlayKeys() const = 0;
    // Whether `pile` would take the run that begins at `card` now.
    virtual bool takes(const engine::Node& pile, const engine::Node& card) const = 0;
    // Why no pile takes the run at `card`, when the table's rules have more to say than that
    // there is no place for it; empty otherwise.
    virtual std::string whyNoPlace(const engine::Node& /*card*/) const { return {}; }
    // The drop zone that puts a held card on `pile`.
    virtual engine::Node* dropZoneOf(const engine::Node& pile) const = 0;
    // The stock the turn key turns, if the table has one.
    virtual engine::Node* stockPile() const { return nullptr; }
    // True when the stock has nothing left to turn or deal.
    virtual bool stockEmpty() const { return false; }
    // What a tap turns the stock with: the stock itself unless a button lies over it.
    virtual engine::Node* stockTap() const { return stockPile(); }
    // The layer drawn above everything on the table, where the focus ring lies.
    virtual engine::Node* ringLayer() const = 0;

    // Speech: a card's name ("seven of hearts") and a pile's ("pile three", "free cell two").
    virtual std::string cardWords(const engine::Node& card) const = 0;
    virtual std::string pileWords(const engine::Node& pile) const = 0;
    // The counters read aloud on their key.
    virtual std::string counterWords() const = 0;
    // The translation of a keyboard-play text's tag in the player's language.
    virtual std::string words(const std::string& tag) const = 0;
    // Says `text` when reading aloud is on; never waits for the speech.
    virtual void say(const std::string& text) = 0;
    // H: light the first move of a winning line.
    virtual void hint() {}
};

}  // namespace cards
