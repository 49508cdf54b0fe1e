/*
 * A drag-and-drop pair: a tile follows the pointer, and a target that receives it becomes its
 * parent and counts the drop. They meet in accepted_, which must be set before onEndDrag runs, or
 * the tile starts its glide home. Fixed steps are switched on just for that glide.
 */
#include "app/DemoControls.h"

#include <string>

#include "engine/Node.h"
#include "engine/SceneTree.h"
#include "engine/ui/Text.h"

namespace app {

using engine::Vec3;

void DemoDraggable::acceptDrop(engine::Node& target) {
    accepted_ = true;
    node().setParent(&target);
    const Vec3 p = target.position();
    node().setPosition({p.x, p.y, p.z});
}

void DemoDraggable::onBeginDrag(const engine::PointerEvent& e) {
    accepted_ = returning_ = false;
    homeParent_ = node().parent();
    home_ = node().position();
    // Keeps the tile from jumping to the pointer: a tile at x 100 grabbed at 110 stores -10, so a
    // pointer at 150 puts it at 140.
    grab_ = node().position() - Vec3{e.position.x, e.position.y, 0};
    // Drawn above everything while it is carried.
    node().setAsLastSibling();
}

void DemoDraggable::onDrag(const engine::PointerEvent& e) {
    node().setPosition(Vec3{e.position.x, e.position.y, 0} + grab_);
}

void DemoDraggable::onEndDrag(const engine::PointerEvent&) {
    if (accepted_) return;
    // The parent goes back first, since home_ was taken under it.
    if (homeParent_ && node().parent() != homeParent_) node().setParent(homeParent_);
    returning_ = true;
    wantFixedSteps(true);
}

void DemoDraggable::fixedStep() {
    if (!returning_) return;
    // Scaled by the time step: 0.02 seconds gives a step of 0.8 units.
    const float step = 40.0f * static_cast<float>(tree()->deltaTime());
    node().setPosition(engine::moveTowards(node().position(), home_, step));
    // The exact comparison relies on moveTowards ending on home_ itself.
    if (node().position() == home_) {
        returning_ = false;
        wantFixedSteps(false);
    }
}

void DemoDropTarget::onDrop(const engine::PointerEvent& e) {
    if (!e.dragged) return;
    auto* tile = e.dragged->getComponent<DemoDraggable>();
    if (!tile) return;
    tile->acceptDrop(node());
    ++drops_;
    if (counter) counter->setText("Drops: " + std::to_string(drops_));
}

}  // namespace app
