#pragma once

#include <string>

namespace engine {
class Node;
class SceneTree;
namespace ui {
class Text;
}
}  // namespace engine

// The words keyboard play says on a card table, in the player's language, and the voice that
// says them (only while reading aloud is on).
namespace shell {

std::string tableWords(const engine::SceneTree& tree, const std::string& tag);
void tableSay(engine::SceneTree& tree, const std::string& text);
// How a table numbers its suits: the poker deck's 1 clubs, 2 hearts, 3 spades, 4 diamonds, the
// Spanish deck's 1 coins, 2 cups, 3 swords, 4 clubs, FreeCell's by colour, 3 diamonds, 4 spades.
enum class SuitNames { Poker, Spanish, FreeCell };
// "seven of hearts" for a card node named "Card07#2".
std::string cardWordsFor(const engine::SceneTree& tree, const engine::Node& card, SuitNames deck);
// The translation of `tag` with "{n}" replaced by `number`.
std::string numberedWords(const engine::SceneTree& tree, const std::string& tag, int number);
// "points 120, moves 14, time 02:31".
std::string counterWordsFor(const engine::SceneTree& tree, const engine::ui::Text* points,
                            const engine::ui::Text* moves, const engine::ui::Text* time);

}  // namespace shell
