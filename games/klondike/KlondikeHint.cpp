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

// The search runs on a worker thread; the answer is picked up on a later frame, and dropped
// when the table has changed since.
void CanvasGame::showHint() {
    if (!(isTimeGo && !isAutocompletarFet) || hintSearch_.running()) return;
    hintAsked_ = readTable(*this);
    hintSearch_.start([t = hintAsked_](std::stop_token stop) {
        return solveTable(t, {kHintBudget, stop});
    });
    startTask(awaitHint());
}

engine::Task CanvasGame::awaitHint() {
    const decltype(hintSearch_)::StopOnExit ends(hintSearch_);
    std::optional<cards::SolveResult<KMove>> answer;
    while (!(answer = hintSearch_.take(cards::framesWaitForWork(*tree()))))
        co_await engine::nextFrame();
    if (!(isTimeGo && !isAutocompletarFet) || readTable(*this) != hintAsked_) co_return;
    const auto& r = *answer;
    auto& speech = app::TextToSpeechZarpo::instance(*tree());
    if (r.verdict == cards::Verdict::Won && !r.line.empty()) {
        cards::HintGlow::light(sourceNode(*this, r.line.front()));
        cards::HintGlow::light(targetNode(*this, r.line.front()));
        speech.readTraduccion("hint_spoken");
        co_return;
    }
    const char* tag = r.verdict == cards::Verdict::Lost ? "hint_lost" : "hint_unknown";
    if (r.verdict == cards::Verdict::Lost) stillWinnable_.markLost();
    app::Util::showToast(*this, i18n::Idioma::getText(tree()->services().prefs(), tag),
                         cards::HintGlow::kSeconds);
    speech.readTraduccion(tag);
}

void CanvasGame::followChances() {
    cards::followChances(stillWinnable_, chances, *this, *this,
                         [this] { return readTable(*this); });
}

void CanvasGame::undoToWinnable() {
    cards::undoToWinnable(stillWinnable_, *this);
}

}  // namespace klondike
