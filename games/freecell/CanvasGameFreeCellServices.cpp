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

void CanvasGameFreeCell::showHint() {
    if (!isTimeGo) return;
    const auto r = solveTable(readTable(*this), {kHintBudget});
    auto& speech = app::TextToSpeechZarpo::instance(*tree());
    if (r.verdict == cards::Verdict::Won && !r.line.empty()) {
        cards::HintGlow::light(tree()->findByName(cards::cardName(r.line.front().card)));
        cards::HintGlow::light(targetNode(*this, r.line.front()));
        speech.readTraduccion("hint_spoken");
        return;
    }
    const char* tag = r.verdict == cards::Verdict::Lost ? "hint_lost" : "hint_unknown";
    showToast(i18n::Idioma::getText(tree()->services().prefs(), tag), cards::HintGlow::kSeconds);
    speech.readTraduccion(tag);
}

void CanvasGameFreeCell::showToast(const std::string& text, float seconds) {
    app::Util::showToast(*this, text, seconds);
}

void CanvasGameFreeCell::unlockArchievementsInGame(int objectiu) {
    services::PlayGames::unlockArchievementsInGameFreeCell(*tree(), objectiu);
}

void CanvasGameFreeCell::showInterstitial() {
    economy::FullBanner::showInterstitial();
}

}  // namespace freecell
