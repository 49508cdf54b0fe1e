/*
 * Builds the phrases of a card table from translated templates and card node names. The word
 * functions only return text; speaking is left to tableSay, which stays silent while the voice's
 * sound is off.
 */
#include "shell/TableVoice.h"

#include <charconv>

#include "app/TextToSpeechZarpo.h"
#include "engine/Node.h"
#include "engine/SceneTree.h"
#include "engine/ui/Text.h"
#include "i18n/Idioma.h"

namespace shell {

namespace {

// Works on its own copy and changes the first occurrence only; without the mark the text comes
// back unchanged.
std::string replaced(std::string text, const std::string& mark, const std::string& value) {
    if (const auto at = text.find(mark); at != std::string::npos)
        text.replace(at, mark.size(), value);
    return text;
}

}  // namespace

std::string tableWords(const engine::SceneTree& tree, const std::string& tag) {
    return i18n::Idioma::getText(tree.services().prefs(), tag);
}

void tableSay(engine::SceneTree& tree, const std::string& text) {
    auto& voice = app::TextToSpeechZarpo::instance(tree);
    if (voice.isSound()) voice.speak(text);
}

std::string cardWordsFor(const engine::SceneTree& tree, const engine::Node& card, SuitNames deck) {
    // Card node names are "Card" followed by "numero#pal".
    const std::string& name = card.name();
    const auto hash = name.find('#');
    int rank = 0, suit = 0;
    if (name.size() < 6 || hash == std::string::npos) return name;
    // "Card07#2" gives rank 7 and suit 2. Where no digits are found the value stays 0, so the
    // range check below returns the plain name instead.
    std::from_chars(name.data() + 4, name.data() + hash, rank);
    std::from_chars(name.data() + hash + 1, name.data() + name.size(), suit);
    if (rank < 1 || rank > 13 || suit < 1 || suit > 4) return name;
    const bool spanish = deck == SuitNames::Spanish;
    // The translations are numbered in poker order, so FreeCell's 3 (diamonds) becomes 4 and its 4
    // (spades) becomes 3.
    if (deck == SuitNames::FreeCell && suit >= 3) suit = 7 - suit;
    // Only the Spanish ranks from 10 up have tags of their own; a Spanish 7 uses key_rank_7 like
    // the poker deck.
    const std::string rankTag =
        (spanish && rank >= 10 ? "key_rank_spanish_" : "key_rank_") + std::to_string(rank);
    std::string text = tableWords(tree, "key_card");
    text = replaced(text, "{r}", tableWords(tree, rankTag));
    return replaced(text, "{s}",
                    tableWords(tree, (spanish ? "key_suit_spanish_" : "key_suit_poker_") +
                                         std::to_string(suit)));
}

std::string numberedWords(const engine::SceneTree& tree, const std::string& tag, int number) {
    return replaced(tableWords(tree, tag), "{n}", std::to_string(number));
}

std::string counterWordsFor(const engine::SceneTree& tree, const engine::ui::Text* points,
                            const engine::ui::Text* moves, const engine::ui::Text* time) {
    std::string text = tableWords(tree, "key_counters");
    text = replaced(text, "{p}", points ? points->text() : "0");
    text = replaced(text, "{m}", moves ? moves->text() : "0");
    return replaced(text, "{t}", time ? time->text() : "0");
}

}  // namespace shell
