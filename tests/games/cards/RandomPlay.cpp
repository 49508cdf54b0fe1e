/*
 * Plays seeded random gestures on a card table and checks its rules after each frame stepped. A
 * run starts in play(), which calls the game's gesture(); the tap, drag and wait helpers here all
 * advance the table through frame(). That is where the check's answer or an exception's text lands
 * in broken_. Once broken_ is set, frame() does nothing, so unfinished gestures run out without
 * stepping the table and the first fault is the one reported, with the frame count and the noted
 * gestures.
 */
#include "tests/games/cards/RandomPlay.h"

#include <cstdlib>
#include <exception>
#include <sstream>

#include "engine/Camera.h"
#include "engine/Node.h"
#include "engine/SceneTree.h"
#include "tests/games/cards/CardTable.h"

namespace cards::test {

using engine::Vec2;

RandomPlay::RandomPlay(CardTable& table, std::uint32_t seed, std::function<std::string()> check)
    : harness_(table), rng_(seed), check_(std::move(check)) {}

// Unset, non-numeric, zero and negative values all end at the fallback, since atoi yields 0 for
// text without a number: "250" gives 250, "abc" and "-5" give the fallback.
int RandomPlay::gesturesPerRun(const char* name, int fallback) {
    const char* env = std::getenv(name);
    const int n = env ? std::atoi(env) : 0;
    return n > 0 ? n : fallback;
}

std::string RandomPlay::play(int gestures) {
    frame();  // the screen's set-up creates the cards
    for (int i = 0; i < gestures && broken_.empty(); ++i) {
        gesture();
        // Zero frames is a possible draw, so the next gesture can start on the very frame where
        // the last one ended.
        frames(between(0, 3));
    }
    // Finally everything comes to rest, and must be in order then too.
    for (int f = 0; f < 600 && broken_.empty() && !harness_.atRest(); ++f) frame();
    // Running out of the 600 frames is not a failure by itself; only a table that still reports
    // movement is.
    if (broken_.empty() && harness_.moving()) broken_ = "the table never came to rest";
    if (broken_.empty()) return "";
    std::ostringstream out;
    out << broken_ << "\nafter frame " << frames_ << "; last gestures:\n";
    for (const std::string& g : log_) out << "  " << g << "\n";
    return out.str();
}

void RandomPlay::frame() {
    if (!broken_.empty()) return;
    try {
        harness_.step();
    } catch (const std::exception& e) {
        // An exception is turned into a finding, so the report still lists the gestures that led
        // to it.
        broken_ = std::string("exception: ") + e.what();
        return;
    }
    // Counted before the check, so the reported number includes the frame that broke the rule.
    ++frames_;
    broken_ = check_();
}

void RandomPlay::frames(int n) {
    for (int i = 0; i < n; ++i) frame();
}

void RandomPlay::note(const std::string& what) {
    log_.push_back("frame " + std::to_string(frames_) + ": " + what);
    // Only the latest 40 notes are kept, which bounds the report of a long run.
    if (log_.size() > 40) log_.pop_front();
}

float RandomPlay::uniform(float lo, float hi) {
    return std::uniform_real_distribution<float>(lo, hi)(rng_);
}

// Both ends are included, so between(0, 3) == 0 holds about one time in four.
int RandomPlay::between(int lo, int hi) {
    return std::uniform_int_distribution<int>(lo, hi)(rng_);
}

std::string RandomPlay::at(Vec2 p) {
    std::ostringstream s;
    s << "(" << p.x << ", " << p.y << ")";
    return s.str();
}

Vec2 RandomPlay::jitter(Vec2 p, float by) {
    return {p.x + uniform(-by, by), p.y + uniform(-by, by)};
}

Vec2 RandomPlay::anywhere() {
    const Vec2 half = harness_.tree.camera().worldSize() * 0.5f;
    // Play, not the table's own history: undo, a restart and a new deal have tests of their
    // own, and a new deal would take the table away mid-run.
    auto onHistoryButton = [this](Vec2 p) {
        for (const char* name : {"ButtonUndo", "ButtonRedo", "ButtonRestart", "ButtonNewDeal"})
            if (const engine::Node* b = harness_.tree.findByName(name))
                if (b->activeInHierarchy() && b->worldRect().contains(p)) return true;
        return false;
    };
    // Drawn again until it misses the active history buttons; world coordinates run from -half to
    // half around the origin.
    Vec2 p{uniform(-half.x, half.x), uniform(-half.y, half.y)};
    while (onHistoryButton(p)) p = {uniform(-half.x, half.x), uniform(-half.y, half.y)};
    return p;
}

void RandomPlay::tap(Vec2 p) {
    harness_.tree.input().pointerDown(harness_.screenAt(p));
    // About three taps in four press and release with no frame between them.
    if (between(0, 3) == 0) frames(between(1, 20));
    harness_.tree.input().pointerUp(harness_.screenAt(p));
    frame();
}

void RandomPlay::drag(Vec2 from, Vec2 to) {
    const int steps = between(1, 8);
    harness_.tree.input().pointerDown(harness_.screenAt(from));
    frame();
    for (int i = 1; i <= steps; ++i) {
        // With 4 steps the pointer goes through a quarter, half and three quarters of the way,
        // then the end; the cast keeps the division from truncating to zero.
        harness_.tree.input().pointerMove(
            harness_.screenAt(from + (to - from) * (static_cast<float>(i) / steps)));
        frames(between(0, 2));
    }
    if (between(0, 4) == 0) frames(between(1, 15));
    harness_.tree.input().pointerUp(harness_.screenAt(to));
    frame();
}

// Reaching the limit is no failure here: the caller simply goes on with a table that may still be
// moving.
void RandomPlay::waitForRest(int limit) {
    for (int f = 0; f < limit && broken_.empty() && !harness_.atRest(); ++f) frame();
}

}  // namespace cards::test
