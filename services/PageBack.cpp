#include "services/PageBack.h"

#include "engine/SceneTree.h"
#include "engine/gameservice/GameService.h"

namespace services {

void PageBack::started() {
    // The back key arrives as input, which wakes the frame loop by itself.
    setPassiveFrameSteps(true);
}

void PageBack::frame() {
    if (tree()->input().backKeyDown()) back();
}

void PageBack::back() {
    if (leaving_) return;
    leaving_ = true;
    std::string to = tree()->services().gameService().popPage();
    if (to.empty()) to = fallbackScreen;
    if (!to.empty() && tree()->hasScreen(to)) tree()->loadScreen(to);
}

}  // namespace services
