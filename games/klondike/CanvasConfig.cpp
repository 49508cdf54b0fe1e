/*
 * Ties each toggle of the settings screen to one stored choice. When the screen starts, bind shows
 * the stored value and then attaches a listener that saves a change and has the row's caption
 * read. A choice is described by just a read and a save function, so toggles backed by different
 * classes share one path.
 */
#include "games/klondike/CanvasConfig.h"

#include "app/TextToSpeechZarpo.h"
#include "engine/Node.h"
#include "engine/SceneTree.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Toggle.h"
#include "games/cards/CardsAndMotion.h"
#include "games/klondike/GamePref.h"
#include "i18n/TextScript.h"

namespace klondike {

namespace {
using Read = bool (*)(const engine::Prefs&);
using Save = void (*)(engine::Prefs&, bool);

// The caption of the toggle's row, said aloud when speech is on (after the change is stored,
// so turning speech on is heard at once).
void readCaption(engine::ui::Toggle& toggle) {
    const auto* caption = toggle.node().getComponentInChildren<i18n::TextScript>();
    // A toggle without a caption, or one outside a scene tree, is passed over in silence.
    if (caption && toggle.tree())
        app::TextToSpeechZarpo::instance(*toggle.tree()).readTraduccion(caption->tagName);
}

// The listener is attached only after the stored state is shown, so showing it stores nothing.
void bind(engine::ui::Toggle* toggle, engine::Prefs& prefs, Read read, Save save) {
    if (!toggle) return;
    toggle->setIsOn(read(prefs));
    // The listener keeps a reference to the preferences and the bare toggle pointer, so both have
    // to outlive it. The save function is copied.
    toggle->addListener([&prefs, save, toggle](bool on) {
        save(prefs, on);
        readCaption(*toggle);
    });
}
}  // namespace

void CanvasConfig::started() {
    engine::Prefs& prefs = tree()->services().prefs();
    bind(toggleDestapades3Cartes, prefs, GamePref::getIsDestapades3Cartes,
         GamePref::saveIsDestapades3Cartes);
    bind(toggleEasyMovements, prefs, GamePref::getIsEasyMovements, GamePref::saveIsEasyMovements);
    bind(toggleSpanishCards, prefs, GamePref::getIsSpanishCards, GamePref::saveIsSpanishCards);
    // The speech choice is stored through the same class that readCaption calls.
    bind(toggleSonido, prefs, app::TextToSpeechZarpo::isSound, app::TextToSpeechZarpo::saveSound);
    using cards::CardsAndMotion;
    bind(toggleFourColourDeck, prefs, CardsAndMotion::getFourColourDeck,
         CardsAndMotion::saveFourColourDeck);
    bind(toggleLargeIndices, prefs, CardsAndMotion::getLargeIndices,
         CardsAndMotion::saveLargeIndices);
    bind(toggleReducedMotion, prefs, CardsAndMotion::getReducedMotion,
         CardsAndMotion::saveReducedMotion);
    bind(toggleLeftHanded, prefs, CardsAndMotion::getLeftHanded, CardsAndMotion::saveLeftHanded);
    bind(toggleStillWinnable, prefs, CardsAndMotion::getStillWinnable,
         CardsAndMotion::saveStillWinnable);
}

// Replaces each toggle pointer with the one the map gives for it. A new toggle needs a line here
// as well as a bind in started; without it the pointer would keep naming the old toggle.
void CanvasConfig::remapReferences(const engine::NodeMap& map) {
    toggleDestapades3Cartes = map.component(toggleDestapades3Cartes);
    toggleEasyMovements = map.component(toggleEasyMovements);
    toggleSpanishCards = map.component(toggleSpanishCards);
    toggleSonido = map.component(toggleSonido);
    toggleFourColourDeck = map.component(toggleFourColourDeck);
    toggleLargeIndices = map.component(toggleLargeIndices);
    toggleReducedMotion = map.component(toggleReducedMotion);
    toggleLeftHanded = map.component(toggleLeftHanded);
    toggleStillWinnable = map.component(toggleStillWinnable);
}

}  // namespace klondike
