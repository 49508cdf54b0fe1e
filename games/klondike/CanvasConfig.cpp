#include "games/klondike/CanvasConfig.h"

#include "engine/Node.h"
#include "engine/Prefs.h"
#include "engine/SceneTree.h"
#include "engine/ui/Toggle.h"
#include "games/klondike/GamePref.h"

namespace klondike {

namespace {
using Read = bool (*)(const engine::Prefs&);
using Save = void (*)(engine::Prefs&, bool);

// The listener is attached only after the stored state is shown, so showing it stores nothing.
void bind(engine::ui::Toggle* toggle, engine::Prefs& prefs, Read read, Save save) {
    if (!toggle) return;
    toggle->setIsOn(read(prefs));
    toggle->addListener([&prefs, save](bool on) { save(prefs, on); });
}
}  // namespace

void CanvasConfig::started() {
    engine::Prefs& prefs = tree()->services().prefs();
    bind(toggleDestapades3Cartes, prefs, GamePref::getIsDestapades3Cartes,
         GamePref::saveIsDestapades3Cartes);
    bind(toggleEasyMovements, prefs, GamePref::getIsEasyMovements, GamePref::saveIsEasyMovements);
    bind(toggleSpanishCards, prefs, GamePref::getIsSpanishCards, GamePref::saveIsSpanishCards);
}

void CanvasConfig::remapReferences(const engine::NodeMap& map) {
    toggleDestapades3Cartes = map.component(toggleDestapades3Cartes);
    toggleEasyMovements = map.component(toggleEasyMovements);
    toggleSpanishCards = map.component(toggleSpanishCards);
}

}  // namespace klondike
