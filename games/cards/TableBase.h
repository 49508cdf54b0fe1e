#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Node.h"
#include "engine/SceneTree.h"
#include "games/cards/TableClock.h"

namespace engine::ui {
class Text;
}

namespace cards {

// What the three tables hold alike, under the names their screens' designs set: the counters,
// the tableau piles, the "you won" text, the clock, and the node queries every rule reads.
struct TableBase {
    // Set in the screen's design.
    engine::Node* textFinish = nullptr;
    std::vector<engine::Node*> pilonsTauler;
    engine::ui::Text* textPunts = nullptr;
    engine::ui::Text* textMoviments = nullptr;
    engine::ui::Text* textTemps = nullptr;
    // Game state.
    float timer = 0;
    bool isTimeGo = false;

    // Node queries; they read nothing but the node.
    static bool isCarta(const engine::Node* node);
    static bool isPilo(const engine::Node* node);
    // The number in the last two characters of the name; -1 when they are not digits.
    static int getNPilo(const engine::Node* node);
    static bool isCartaGirada(const engine::Node* node);

    // Table queries.
    engine::Node* getPiloPare(engine::Node* node) const;
    engine::Node* getLastCartaPilo(int pilo) const;

  protected:
    TableClock clock_;
};

// The table `Table` a component of its screen works for: the one above it, else the one on the
// screen's "CanvasGame" node (cards in flight hang from layers outside the table's node). Null
// when there is none.
template <class Table>
Table* tableOf(const engine::Component& c) {
    if (auto* table = c.node().getComponentInParent<Table>()) return table;
    engine::SceneTree* tree = c.tree();
    engine::Node* node = tree ? tree->findByName("CanvasGame") : nullptr;
    return node ? node->getComponent<Table>() : nullptr;
}

}  // namespace cards
