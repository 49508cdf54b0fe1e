// The table's calls to services of the shell: the toast, the game service, the advertising, and
// the hint.
#include "app/TextToSpeechZarpo.h"
#include "app/Util.h"
#include "economy/FullBanner.h"
#include "engine/SceneTree.h"
#include "games/cards/CardNodes.h"
#include "games/cards/HintLight.h"
#include "games/freecell/CanvasGameFreeCell.h"
#include "games/freecell/FreeCellOnScreen.h"
#include "i18n/Idioma.h"
#include "services/PlayGames.h"

namespace freecell {

// The hint works on positions and moves, so the table supplies the way back to nodes: the card is
// found by its name and the target from the move. The callbacks capture this table, which also
// owns hint_.
void CanvasGameFreeCell::showHint() {
    hint_.show(*this,
               {[this] { return isTimeGo; }, [this] { return readTable(*this); },
                [this](const SolverMove& m) { return tree()->findByName(cards::cardName(m.card)); },
                [this](const SolverMove& m) { return targetNode(*this, m); },
                [this](const char* tag, bool lit) { tellHint(tag, lit); }});
}

void CanvasGameFreeCell::showToast(const std::string& text, float seconds) {
    app::Util::showToast(*this, text, seconds);
}

// The number is how many cards every foundation has reached; checkMilestones passes 1, 3 or 6,
// once per game.
void CanvasGameFreeCell::unlockArchievementsInGame(int objectiu) {
    services::PlayGames::unlockArchievementsInGameFreeCell(*tree(), objectiu);
}

void CanvasGameFreeCell::showInterstitial() {
    economy::FullBanner::showInterstitial();
}

// The toast goes with the words when nothing could be lit.
void CanvasGameFreeCell::tellHint(const char* tag, bool lit) {
    if (!lit)
        showToast(i18n::Idioma::getText(tree()->services().prefs(), tag),
                  cards::HintGlow::kSeconds);
    // Read aloud in both cases, so a lit move is announced as well.
    app::TextToSpeechZarpo::instance(*tree()).readTraduccion(tag);
}

// The position is read through a callback, as the table lies when it is called. undoToWinnable
// works from the same hint_.chances.
void CanvasGameFreeCell::followChances() {
    cards::followChances(hint_.chances, chances, *this, *this, [this] { return readTable(*this); });
}

void CanvasGameFreeCell::undoToWinnable() {
    cards::undoToWinnable(hint_.chances, *this);
}

}  // namespace freecell
