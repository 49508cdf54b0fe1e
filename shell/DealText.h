#pragma once

#include <cstdint>
#include <string>

namespace engine {
class Prefs;
namespace ui {
class Text;
}
}  // namespace engine

namespace shell {

// "Deal 123" in the language in use; empty for a deal with no number (0).
std::string dealText(const engine::Prefs& prefs, std::uint32_t number);
// Writes that text on a table's deal line, where its design has one.
void showDeal(engine::ui::Text* text, const engine::Prefs& prefs, std::uint32_t number);

}  // namespace shell
