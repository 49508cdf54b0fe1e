// The hint: the first move of a winning line from the table as it lies, lit, or word that the
// table can no longer be won (or that no win was found in time).
#include "app/TextToSpeechZarpo.h"
#include "app/Util.h"
#include "engine/SceneTree.h"
#include "games/cards/HintLight.h"
#include "games/spider/CanvasGameSpider.h"
#include "games/spider/SpiderOnScreen.h"
#include "i18n/Idioma.h"

namespace spider {

void CanvasGameSpider::showHint() {
    if (!(isTimeGo)) return;
    const auto r = solveTable(readTable(*this), {kHintBudget});
    auto& speech = app::TextToSpeechZarpo::instance(*tree());
    if (r.verdict == cards::Verdict::Won && !r.line.empty()) {
        cards::HintGlow::light(sourceNode(*this, r.line.front()));
        cards::HintGlow::light(targetNode(*this, r.line.front()));
        speech.readTraduccion("hint_spoken");
        return;
    }
    const char* tag = r.verdict == cards::Verdict::Lost ? "hint_lost" : "hint_unknown";
    app::Util::showToast(*this, i18n::Idioma::getText(tree()->services().prefs(), tag),
                         cards::HintGlow::kSeconds);
    speech.readTraduccion(tag);
}

}  // namespace spider
