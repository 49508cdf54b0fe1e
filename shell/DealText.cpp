/*
 * Builds a table's deal line from a translated word and the deal number; number 0 gives an empty
 * text, which clears the line.
 */
#include "shell/DealText.h"

#include "engine/ui/Text.h"
#include "i18n/Idioma.h"

namespace shell {

std::string dealText(const engine::Prefs& prefs, std::uint32_t number) {
    if (number == 0) return {};
    return i18n::Idioma::getText(prefs, "deal") + " " + std::to_string(number);
}

void showDeal(engine::ui::Text* text, const engine::Prefs& prefs, std::uint32_t number) {
    if (text) text->setText(dealText(prefs, number));
}

}  // namespace shell
