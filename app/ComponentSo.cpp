/*
 * Keeps a two-state switch as an integer preference: the tap handler inverts the stored value,
 * then redraws the picture from it, so the preference is the only record of the choice.
 */
#include "app/ComponentSo.h"

#include "engine/Node.h"
#include "engine/SceneTree.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace app {

bool ComponentSo::isSound(const engine::Prefs& prefs) {
    return prefs.getInt(SO, 0) == 1;
}

void ComponentSo::saveSound(engine::Prefs& prefs, bool on) {
    prefs.setInt(SO, on ? 1 : 0);
}

void ComponentSo::started() {
    b = node().getComponent<engine::ui::Button>();
    putSoundImage();
    if (!b) return;
    b->addListener([this] {
        saveSound(tree()->services().prefs(), !isSound(tree()->services().prefs()));
        putSoundImage();
    });
}

void ComponentSo::putSoundImage() {
    // The button's target graphic takes precedence; without one, an image on the component's own
    // node shows the state.
    auto* image =
        b && b->targetGraphic() ? b->targetGraphic() : node().getComponent<engine::ui::Image>();
    if (image && tree()) image->setPicture(isSound(tree()->services().prefs()) ? soOn : soOff);
}

}  // namespace app
