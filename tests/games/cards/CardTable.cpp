/*
 * Runs the headless program frame by frame and plays a person's gestures on it. The gestures, the
 * waits and settle() all pass time through step(), so afterEachFrame sees each of their frames.
 * Gestures take world points, which screenAt() turns into the screen points the input expects.
 * Nodes are looked up anew at each call, and a missing card or pile throws instead of giving null.
 */
#include "tests/games/cards/CardTable.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/Node.h"
#include "engine/SceneTree.h"
#include "games/cards/CardNodes.h"
#include "games/cards/Flip.h"
#include "games/cards/Glide.h"

namespace cards::test {

using engine::Node;
using engine::Vec2;
using engine::Vec3;

CardTable::CardTable()
    : program_(tools::AppContext::headless(1)),
      tree(program_->tree()),
      prefs(program_->prefs()),
      audio(program_->audio()),
      device(program_->device()) {
    // screenAt() maps through this camera, so the points of the gestures depend on this size.
    tree.camera().setScreenSize(1080, 1920);
}

CardTable::~CardTable() = default;

void CardTable::step(int frames) {
    for (int i = 0; i < frames; ++i) {
        tree.runFrame(kFrame);
        if (afterEachFrame) afterEachFrame();
    }
}

void CardTable::stepSeconds(double seconds) {
    // Rounded, because the division can land just under a whole number and a plain cast would then
    // lose a frame; 0.25 s gives 15 frames.
    step(static_cast<int>(std::lround(seconds / kFrame)));
}

bool CardTable::moving() const {
    bool any = false;
    tree.forEachInDrawOrder(
        [&](Node& n) {
            if (n.getComponent<Glide>() || n.getComponent<Flip>()) any = true;
        },
        false);
    return any;
}

void CardTable::settle(double limit) {
    // A table already at rest runs no frame. The default limit of 5 s allows about 300.
    for (double t = 0; t < limit && !atRest(); t += kFrame) step();
    if (!atRest()) throw std::logic_error("the table never came to rest");
}

Node& CardTable::card(std::string_view text) const {
    Node* found = nullptr;
    const std::string name = cardName(text);
    tree.forEachInDrawOrder(
        [&](Node& n) {
            if (!found && n.name() == name) found = &n;
        },
        false);
    if (!found) throw std::invalid_argument("no card node " + name);
    return *found;
}

Node& CardTable::pile(int number) const {
    Node* n = tree.findByName(pileName(number));
    if (!n) throw std::invalid_argument("no pile " + pileName(number));
    return *n;
}

std::vector<Node*> CardTable::allCards() const {
    std::vector<Node*> out;
    tree.forEachInDrawOrder(
        [&](Node& n) {
            if (isCard(&n)) out.push_back(&n);
        },
        false);
    return out;
}

Vec2 CardTable::screenAt(Vec2 world) const {
    return tree.camera().worldToScreen(Vec3{world.x, world.y, 0});
}

Vec2 CardTable::touchPoint(const Node& card, float spacing) const {
    const Vec3 p = card.position();
    const bool covered = card.childCount() > 0 && isCard(card.child(0));
    // The middle of the visible strip at the card's upper edge: a height of 2 and a spacing of 0.5
    // give 1 - 0.25 = 0.75 above the centre.
    const float dy = covered ? card.size().y / 2 - spacing / 2 : 0;
    return {p.x, p.y + dy};
}

void CardTable::tapAt(Vec2 world) {
    tree.input().pointerDown(screenAt(world));
    tree.input().pointerUp(screenAt(world));
    step();
}

void CardTable::drag(Vec2 from, Vec2 to, int steps) {
    tree.input().pointerDown(screenAt(from));
    step();
    for (int i = 1; i <= steps; ++i) {
        // The cast keeps the fraction from being an integer division. It reaches 1 on the last
        // step, so the pointer is already at `to` before the release.
        tree.input().pointerMove(screenAt(from + (to - from) * (static_cast<float>(i) / steps)));
        step();
    }
    tree.input().pointerUp(screenAt(to));
    step();
}

}  // namespace cards::test
