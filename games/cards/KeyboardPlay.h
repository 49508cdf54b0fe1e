#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/InputHandlers.h"
#include "engine/Ref.h"
#include "engine/ui/Image.h"

namespace engine {
class Node;
class SceneTree;
namespace ui {
class Selectable;
}
}  // namespace engine

namespace cards {

class KeyTable;

// Playing a table with the keys. A focus moves between the piles (arrows, Tab and Shift+Tab in
// reading order; Tab goes on to the table's buttons) and within a pile between the cards that
// may be moved (Up and Down); Enter or Space does what a tap does, M picks the focused run up and
// the arrows then go only to the piles that would take it, Enter drops it, Escape puts it back;
// S (or Enter on the stock) turns the stock; I reads the counters, P the focused pile's cards,
// H says the hint. The focus stays on a card that moves, and the ring shows once a key was used.
class KeyboardPlay : public engine::ComponentOf<KeyboardPlay>, public engine::KeyHandler {
  public:
    explicit KeyboardPlay(KeyTable& table) : table_(&table) {}

    // The keyboard play of the table on screen, if there is one.
    static KeyboardPlay* find(engine::SceneTree& tree);

    bool onKey(const engine::KeyPress& key) override;

    // The focused pile (its index in keyPiles; -1 while a table button holds the focus) and card
    // (null when the pile itself is focused).
    int focusedPile() const { return onButton_ ? -1 : pile_; }
    engine::Node* focusedCard() const;
    // The node the focus ring stands on.
    engine::Node* focusedNode() const;
    bool holding() const { return held_.get() != nullptr; }
    // The piles' indices (in keyPiles) row by row from the top, left to right: the Tab order.
    std::vector<int> readingOrder() const;

  protected:
    void started() override;
    void frame() override;
    void hidden() override;

  private:
    std::vector<engine::Node*> movable(engine::Node& pile) const;
    engine::Node* pileNode(int index) const;
    // Keeps the focus on the piles as they are now (a card gone, a pile emptied).
    void settle();
    void focusPile(int index);
    void stepPile(int direction);
    // Tab: the piles in reading order, then the table's buttons, and round again.
    void stepCycle(int direction);
    // The buttons a press reaches now that are not part of a pile (the stock's is the stock).
    std::vector<engine::ui::Selectable*> tableButtons() const;
    // Takes over a table button the menus' focus stands on (reached while the deal was laid).
    void adoptButtonFocus();
    void leaveButtons();
    // Keys that play, pressed while the table cannot be played: said why.
    bool refuseBusy(const engine::KeyPress& key);
    void stepRow(int direction);
    void stepCard(int direction);
    void stepTarget(int direction);
    void press();
    void pick();
    std::string noPlace(const engine::Node& card) const;
    // "No card to move", or, while cards still glide or turn, that they are moving.
    std::string nothingWords() const;
    bool cardsMoving() const;
    void drop();
    void putBack();
    void turnStock();
    void announce();
    void sayHint();
    // P: the focused pile's cards, from the bottom.
    void readPile();
    void showRing();

    KeyTable* table_;
    int pile_ = 0;
    // Cards are known by their pictures, which go with them when they move and are gone when
    // undo lays the table anew (two decks' cards share names).
    engine::Ref<engine::ui::Image> card_;  // null when the pile itself is focused
    engine::Ref<engine::ui::Image> held_;
    int heldFrom_ = 0;
    std::vector<int> targets_;
    bool used_ = false;
    bool onButton_ = false;  // the focus is on one of tableButtons(), kept by the menus' focus
};

}  // namespace cards
