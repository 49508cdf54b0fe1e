#pragma once

namespace engine::ui {
class Text;
}

namespace cards {

// A table's score, moves and clock live in their texts: a change reads the decimal text,
// computes, and writes it back.

// The decimal value a counter shows; 0 when it shows no number (or there is no text).
int readCounter(const engine::ui::Text* text);
// Adds `delta` to the counter; a value below 0 is shown as 0.
void addToCounter(engine::ui::Text* text, int delta);

}  // namespace cards
