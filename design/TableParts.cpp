/*
 * Makes and places the parts a card table needs around its cards: the panel with three counters,
 * and the row or column of action buttons. The make functions run once and create named nodes
 * under the table. The lay functions find those nodes by the same names and can run again for each
 * new layout. The arrays of names below are what joins the two halves.
 */
#include "design/TableParts.h"

#include "design/Placement.h"
#include "engine/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "games/cards/UndoHistory.h"
#include "i18n/TextScript.h"

namespace design {

namespace {
// From a counter's centre up to its caption's: a counter at y 17.9 has its caption at 18.9.
constexpr float kCaptionRise = 1.0f;
// This array and the two below share one index, and callers of layHud give their positions in the
// same order.
constexpr const char* kCounters[] = {"TextPunts", "TextMoviments", "TextTemps"};
constexpr const char* kCaptions[] = {"points", "movements", "time"};
constexpr const char* kStarts[] = {"0", "0", "00:00"};

struct TableAction {
    const char* name;
    const char* tag;
    bool (cards::UndoHistory::*act)();
};
// Also the order on screen, starting from the first position given to layTableActions.
constexpr TableAction kActions[] = {
    {"ButtonUndo", "undo", &cards::UndoHistory::undo},
    {"ButtonRedo", "redo", &cards::UndoHistory::redo},
    {"ButtonRestart", "restart_deal", &cards::UndoHistory::restartDeal},
    {"ButtonNewDeal", "new_deal", &cards::UndoHistory::newDeal},
};
}  // namespace

// Pads 0 to 99 to two digits: 7 gives "07" and 12 gives "12". The Spider table reads its stack
// numbers back from names of exactly this width.
std::string two(int n) {
    return (n < 10 ? "0" : "") + std::to_string(n);
}

engine::ui::Text& tableText(engine::Node& parent, const std::string& name, const std::string& s,
                            float fontSize, engine::Color color) {
    return made(parent, name).addComponent<engine::ui::Text>(s, fontSize, color);
}

// The returned pointers refer to components of the table's nodes, so they last only as long as
// those do.
HudCounters makeHud(engine::Node& table) {
    made(table, "HudPanel").addComponent<engine::ui::Image>("hud_panel").setRaycastTarget(false);
    engine::ui::Text* values[3] = {};
    for (int i = 0; i < 3; ++i) {
        const std::string name = kCounters[i];
        tableText(table, name + "Caption", "", 0.7f, kTableSoftInk)
            .node()
            .addComponent<i18n::TextScript>(kCaptions[i]);
        values[i] = &tableText(table, name, kStarts[i], 1.15f);
        values[i]->setBold(true);
    }
    return {values[0], values[1], values[2]};
}

void layHud(engine::Node& table, engine::Vec3 panel, engine::Vec2 panelSize,
            const engine::Vec3 (&counters)[3], float counterWidth) {
    put(table.find("HudPanel"), panel, panelSize);
    for (int i = 0; i < 3; ++i) {
        const std::string name = kCounters[i];
        put(table.find(name), counters[i], {counterWidth, 1.3f});
        put(table.find(name + "Caption"), counters[i] + engine::Vec3{0, kCaptionRise, 0},
            {counterWidth, 0.9f});
    }
}

void makeTableActions(engine::Node& table) {
    for (const TableAction& a : kActions) {
        engine::Node& b = made(table, a.name);
        b.addComponent<engine::ui::Image>("menu_button_dark");
        // The history is the table's own, made when the table starts.
        b.addComponent<engine::ui::Button>().addListener([&table, act = a.act] {
            // Looked up at each press, since it does not exist yet when the button is made.
            // Without a history the press does nothing, and the action's result is not used.
            if (auto* history = table.getComponent<cards::UndoHistory>()) (history->*act)();
        });
        engine::ui::Text& label = tableText(b, "Label", "", 0.8f);
        label.setBold(true);
        label.node().addComponent<i18n::TextScript>(a.tag);
    }
}

// With a first y of 1.6 and a step of -2.1, the four buttons lie at 1.6, -0.5, -2.6 and -4.7.
void layTableActions(engine::Node& table, engine::Vec3 first, engine::Vec3 step,
                     engine::Vec2 size) {
    engine::Vec3 at = first;
    for (const TableAction& a : kActions) {
        engine::Node* b = table.find(a.name);
        put(b, at, size);
        // The label's position is relative to its button, and its box leaves 0.2 free on each
        // side.
        if (b) put(b->find("Label"), {0, 0, 0}, {size.x - 0.4f, size.y - 0.4f});
        at = at + step;
    }
}

}  // namespace design
