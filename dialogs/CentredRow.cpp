/*
 * Centres a row in two passes: the first sums the scaled widths and gaps of the active children,
 * the second sets their x from the left edge and keeps y and z.
 */
#include "dialogs/CentredRow.h"

#include <vector>

#include "engine/Node.h"

namespace dialogs {

void CentredRow::layout() {
    std::vector<engine::Node*> items;
    float width = 0;
    for (engine::Node* c : node().children()) {
        if (!c->activeSelf()) continue;
        width += (items.empty() ? 0 : spacing) + c->size().x * c->localScale().x;
        items.push_back(c);
    }
    // Widths 2 and 4 with spacing 1 make 7: the row starts at -3.5 and the centres fall at -2.5
    // and 1.5.
    float left = -width / 2;
    for (engine::Node* c : items) {
        const float w = c->size().x * c->localScale().x;
        const engine::Vec3 p = c->localPosition();
        c->setLocalPosition({left + w / 2, p.y, p.z});
        left += w + spacing;
    }
}

}  // namespace dialogs
