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

// The search runs on a worker thread; the answer is picked up on a later frame, and dropped
// when the table has changed since.
void CanvasGameFreeCell::showHint() {
    if (!isTimeGo || hintSearch_.running()) return;
    hintAsked_ = readTable(*this);
    hintSearch_.start([t = hintAsked_](std::stop_token stop) {
        return solveTable(t, {kHintBudget, stop});
    });
    startTask(awaitHint());
}

engine::Task CanvasGameFreeCell::awaitHint() {
    const decltype(hintSearch_)::StopOnExit ends(hintSearch_);
    std::optional<cards::SolveResult<SolverMove>> answer;
    while (!(answer = hintSearch_.take(cards::framesWaitForWork(*tree()))))
        co_await engine::nextFrame();
    if (!isTimeGo || readTable(*this) != hintAsked_) co_return;
    const auto& r = *answer;
    auto& speech = app::TextToSpeechZarpo::instance(*tree());
    if (r.verdict == cards::Verdict::Won && !r.line.empty()) {
        cards::HintGlow::light(tree()->findByName(cards::cardName(r.line.front().card)));
        cards::HintGlow::light(targetNode(*this, r.line.front()));
        speech.readTraduccion("hint_spoken");
        co_return;
    }
    const char* tag = r.verdict == cards::Verdict::Lost ? "hint_lost" : "hint_unknown";
    if (r.verdict == cards::Verdict::Lost) stillWinnable_.markLost();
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

void CanvasGameFreeCell::followChances() {
    cards::followChances(stillWinnable_, chances, *this, *this,
                         [this] { return readTable(*this); });
}

void CanvasGameFreeCell::undoToWinnable() {
    cards::undoToWinnable(stillWinnable_, *this);
}

}  // namespace freecell
