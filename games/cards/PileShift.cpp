/*
 * Records where each pile under a table stands, then adds each pile's displacement to the targets
 * of glides and held cards bound for it. Construct it before the piles move and call carry()
 * afterwards. The piles must outlive it, because before_ holds plain pointers.
 */
#include "games/cards/PileShift.h"

#include "engine/Node.h"
#include "games/cards/CardDrag.h"
#include "games/cards/CardNodes.h"
#include "games/cards/Glide.h"

namespace cards {

namespace {
template <class F>
void forEachBelow(const engine::Node& top, F&& f) {
    std::vector<engine::Node*> stack = top.children();
    while (!stack.empty()) {
        engine::Node* n = stack.back();
        stack.pop_back();
        // f runs before the children of n are read, and the walk covers inactive branches as well,
        // since nothing here filters them.
        f(*n);
        for (engine::Node* c : n->children()) stack.push_back(c);
    }
}
}  // namespace

PileShift::PileShift(const engine::Node& table) {
    forEachBelow(table, [this](engine::Node& n) {
        if (isPile(&n) && !isCard(&n)) before_.emplace_back(&n, n.position());
    });
}

engine::Vec3 PileShift::shiftOf(const engine::Node* pile) const {
    for (const auto& [p, at] : before_)
        if (p == pile) return pile->position() - at;
    // A null pile, or one not recorded at construction, counts as unmoved, so whatever is bound
    // for it keeps its course.
    return {};
}

void PileShift::carry(const engine::Node& table) const {
    forEachBelow(table, [this](engine::Node& n) {
        for (Glide* glide : n.getComponents<Glide>())
            glide->shiftCourse(shiftOf(glide->destination()));
        // Only a card held right now has a return place to correct, and the shift is that of the
        // pile it was taken from.
        for (CardDrag* drag : n.getComponents<CardDrag>())
            if (drag->isMove && drag->pare)
                drag->initialPosition = drag->initialPosition + shiftOf(pileOf(drag->pare));
    });
}

}  // namespace cards
