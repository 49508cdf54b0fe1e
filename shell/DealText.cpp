#include "shell/DealText.h"

#include "i18n/Idioma.h"

namespace shell {

std::string dealText(const engine::Prefs& prefs, std::uint32_t number) {
    if (number == 0) return {};
    return i18n::Idioma::getText(prefs, "deal") + " " + std::to_string(number);
}

}  // namespace shell
