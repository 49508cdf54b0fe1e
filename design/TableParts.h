#pragma once

#include <string>

#include "engine/Math.h"

namespace engine {
class Node;
namespace ui {
class Text;
}
}  // namespace engine

namespace design {

// What the three card tables' designs share: the counters on their panel, and the helpers of
// designs whose nodes are made first and placed by a lay function for either layout.

constexpr engine::Color kTableInk = engine::Color::rgb(0xfdfbf5);
constexpr engine::Color kTableSoftInk = engine::Color::rgb(0xcfe6d6);

// Two digits: "07".
std::string two(int n);

engine::ui::Text& tableText(engine::Node& parent, const std::string& name, const std::string& s,
                            float fontSize, engine::Color color = kTableInk);

// The panel "HudPanel" and on it score, moves and clock ("TextPunts", "TextMoviments",
// "TextTemps"), each under its translated caption.
struct HudCounters {
    engine::ui::Text* punts;
    engine::ui::Text* moviments;
    engine::ui::Text* temps;
};
HudCounters makeHud(engine::Node& table);
// Places the panel and the counters, each caption just above its counter.
void layHud(engine::Node& table, engine::Vec3 panel, engine::Vec2 panelSize,
            const engine::Vec3 (&counters)[3], float counterWidth);

// The table's own actions, each a button with its translated label acting on the table's
// history: "ButtonUndo", "ButtonRedo", "ButtonRestart" (this deal again) and "ButtonNewDeal".
// A refused action (while dealing, finishing or after the end) changes nothing and makes no
// sound, as the keys do.
void makeTableActions(engine::Node& table);
// Places them in that order from `first`, each `step` further, each `size`.
void layTableActions(engine::Node& table, engine::Vec3 first, engine::Vec3 step, engine::Vec2 size);

}  // namespace design
