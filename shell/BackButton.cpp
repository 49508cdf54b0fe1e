#include "shell/BackButton.h"

#include "engine/Node.h"
#include "engine/SceneTree.h"
#include "engine/device/Device.h"
#include "engine/ui/Button.h"

namespace shell {

void BackButton::started() {
    if (ButtonBack) ButtonBack->addListener([this] { back(); });
    // Only reacts to input, so an idle screen stays idle.
    setPassiveFrameSteps(true);
}

void BackButton::frame() {
    if (tree()->input().backKeyDown()) back();
}

void BackButton::back() {
    // Switched off, as at the end of a won game until its finish screen pays the reward.
    if (!isLive()) return;
    engine::SceneTree& t = *tree();
    if (isQuitOnBack) {
        t.services().device().quit();
        t.requestQuit();
    } else {
        t.loadScreen(scene);
    }
}

void BackButton::remapReferences(const engine::NodeMap& map) {
    ButtonBack = map.component(ButtonBack);
}

}  // namespace shell
