#pragma once

#include <string>
#include <vector>

namespace engine {
class Node;
class SceneTree;
namespace ui {
class Text;
}
}  // namespace engine

namespace cards::test {

// What a card table shows at one moment, for the rules every table keeps.
struct TableView {
    engine::SceneTree& tree;
    std::vector<engine::Node*> cards;  // every card node on the screen
    std::vector<std::string> deck;     // every card text of the deck, repeats included
    const engine::Node& topLayer;
    const engine::ui::Text* score;
    const engine::ui::Text* moves;
};

// The rules every card table keeps after every frame, whatever the player does: each card of the
// deck as often as the deck holds it, shown, lying on a card, a pile or the top layer; at most
// one card on a card; one glide, one turn and one drag handler at a time; nothing held without a
// drag and nothing stranded in the top layer; no drag handler on a face-down card; cards at rest
// lying flat; a score never negative and a move count that never goes back.
class CommonInvariants {
  public:
    // The rules broken by the table as it stands, or "" when all hold.
    std::string check(const TableView& table);

  private:
    int lastMoves_ = 0;
};

// Neither the card nor a card it lies on glides, turns or is held in the top layer.
bool atRest(const engine::Node& card, const engine::Node& topLayer);
// Whether the counter shows a whole decimal number, stored in `value`.
bool counterValue(const engine::ui::Text* text, int& value);

}  // namespace cards::test
