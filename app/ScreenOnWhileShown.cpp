/*
 * Ties the device's sleep timeout to the node's life; hiding and destruction both restore it,
 * whichever comes first.
 */
#include "app/ScreenOnWhileShown.h"

#include "app/Util.h"
#include "engine/SceneTree.h"

namespace app {

void ScreenOnWhileShown::shown() {
    Util::screenOn(tree()->services().device());
}

void ScreenOnWhileShown::hidden() {
    Util::screenOff(tree()->services().device());
}

void ScreenOnWhileShown::destroyed() {
    if (tree()) Util::screenOff(tree()->services().device());
}

}  // namespace app
