/*
 * Turns what a finish screen shows into one spoken text: the translated "read_finish" template has
 * its marks filled from the texts, then goes to the table voice.
 */
#include "shell/FinishVoice.h"

#include "engine/SceneTree.h"
#include "engine/ui/Text.h"
#include "shell/TableVoice.h"

namespace shell {

namespace {

std::string shownText(const engine::ui::Text* t) {
    return t ? t->text() : "0";
}

// Fills the first occurrence only. A translation that lacks the mark is left as it is, so a
// language may omit a value.
void fill(std::string& text, const std::string& mark, const std::string& value) {
    if (const auto at = text.find(mark); at != std::string::npos)
        text.replace(at, mark.size(), value);
}

}  // namespace

std::string finishWords(const engine::SceneTree& tree, const FinishTexts& shown) {
    std::string text = tableWords(tree, "read_finish");
    fill(text, "{p}", shownText(shown.points));
    fill(text, "{m}", shownText(shown.moves));
    fill(text, "{t}", shownText(shown.time));
    fill(text, "{w}", shownText(shown.wins));
    fill(text, "{b}", shownText(shown.best));
    fill(text, "{c}", std::to_string(shown.coins));
    return text;
}

void sayFinish(engine::SceneTree& tree, const FinishTexts& shown) {
    tableSay(tree, finishWords(tree, shown));
}

}  // namespace shell
