#pragma once

// What a player must be able to read and press on a screen as it shows: every text whole in
// its box at a readable size, inside its button and the window, clear of the other texts, and
// nothing to press or read under the banner, nor a dialog's answers under a toast.
#include <string>
#include <vector>

#include "engine/Math.h"

namespace engine {
class Node;
class SceneTree;
class TextRasterizer;
}  // namespace engine

namespace design::test {

// A shown text as the renderer draws it, in screen pixels.
struct ShownText {
    const engine::Node* node;
    std::string text;
    engine::Rect box;    // the node's rectangle
    engine::Rect drawn;  // where the letters go (the fitted lines, aligned in the box)
    int designedSize;    // pixels
    int drawnSize;
    bool fits;  // whole in the box, no word split
};

std::vector<ShownText> shownTexts(const engine::SceneTree& tree, engine::TextRasterizer& text);

// One line per fault, naming the node and what is wrong; empty when the screen is sound. With
// `within`, only the texts of that part of the tree.
std::vector<std::string> textFaults(const engine::SceneTree& tree, engine::TextRasterizer& text,
                                    const engine::Node* within = nullptr);
std::vector<std::string> coverFaults(const engine::SceneTree& tree, engine::TextRasterizer& text);

}  // namespace design::test
