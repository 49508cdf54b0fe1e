// The hint: the first move of a winning line from the table as it lies, lit, or word that the
// table can no longer be won (or that no win was found in time).
#include "app/TextToSpeechZarpo.h"
#include "app/Util.h"
#include "engine/SceneTree.h"
#include "games/cards/HintLight.h"
#include "games/klondike/CanvasGame.h"
#include "games/klondike/KlondikeOnScreen.h"
#include "i18n/Idioma.h"

namespace klondike {

void CanvasGame::showHint() {
    hint_.show(*this, {[this] { return isTimeGo && !isAutocompletarFet; },
                       [this] { return readTable(*this); },
                       [this](const KMove& m) { return sourceNode(*this, m); },
                       [this](const KMove& m) { return targetNode(*this, m); },
                       [this](const char* tag, bool lit) { tellHint(tag, lit); }});
}

// The toast goes with the words when nothing could be lit.
void CanvasGame::tellHint(const char* tag, bool lit) {
    if (!lit)
        app::Util::showToast(*this, i18n::Idioma::getText(tree()->services().prefs(), tag),
                             cards::HintGlow::kSeconds);
    app::TextToSpeechZarpo::instance(*tree()).readTraduccion(tag);
}

void CanvasGame::followChances() {
    cards::followChances(hint_.chances, chances, *this, *this, [this] { return readTable(*this); });
}

void CanvasGame::undoToWinnable() {
    cards::undoToWinnable(hint_.chances, *this);
}

}  // namespace klondike
