/*
 * Writes one mode's best score and win count into a label whenever the node is shown, with the
 * captions taken from the language texts. It asks for its own mode rather than the stored one, so
 * buttons for different modes can stand side by side.
 */
#include "games/klondike/ModeRecord.h"

#include <string>

#include "engine/Node.h"
#include "engine/SceneTree.h"
#include "engine/ui/Text.h"
#include "games/klondike/GamePref.h"
#include "i18n/Idioma.h"

namespace klondike {

void ModeRecord::shown() {
    if (!text) return;
    const engine::Prefs& prefs = tree()->services().prefs();
    text->setText(i18n::Idioma::getText(prefs, "best_score") + ": " +
                  std::to_string(GamePref::getMaxPoints(prefs, mode)) + "    " +
                  i18n::Idioma::getText(prefs, "games_won") + ": " +
                  std::to_string(GamePref::getWinMatches(prefs, mode)));
}

void ModeRecord::remapReferences(const engine::NodeMap& map) {
    // The pointer is swapped for the component the map gives in its place.
    text = map.component(text);
}

}  // namespace klondike
