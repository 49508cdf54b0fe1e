/*
 * Writes one mode's best score and win count into a text as a single line, with translated labels.
 */
#include "games/spider/ModeRecordSpider.h"

#include <string>

#include "engine/SceneTree.h"
#include "engine/ui/Text.h"
#include "games/spider/GamePrefSpider.h"
#include "i18n/Idioma.h"

namespace spider {

void ModeRecordSpider::shown() {
    if (!text) return;
    // The numbers belong to this component's own mode, not to the currently stored one.
    const engine::Prefs& prefs = tree()->services().prefs();
    text->setText(i18n::Idioma::getText(prefs, "best_score") + ": " +
                  std::to_string(GamePrefSpider::getMaxPoints(prefs, mode)) + "    " +
                  i18n::Idioma::getText(prefs, "games_won") + ": " +
                  std::to_string(GamePrefSpider::getWinMatches(prefs, mode)));
}

void ModeRecordSpider::remapReferences(const engine::NodeMap& map) {
    text = map.component(text);
}

}  // namespace spider
