#pragma once

// Random play on a real table: gestures at random moments, also in the middle of glides, turns
// and tasks, with the table's rules checked after every frame. Each game says which gestures.
#include <cstdint>
#include <deque>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "engine/Math.h"

namespace cards::test {

class CardTable;

class RandomPlay {
  public:
    // `check` returns the rules the table breaks after a frame, "" when it keeps them all.
    RandomPlay(CardTable& table, std::uint32_t seed, std::function<std::string()> check);
    virtual ~RandomPlay() = default;

    // Plays `gestures` gestures from the first frame; "" when every frame kept every rule, else
    // what broke and the gestures that led there.
    std::string play(int gestures);

    // The number of gestures a run plays: the environment variable `name` when set, else
    // `fallback`.
    static int gesturesPerRun(const char* name, int fallback);

  protected:
    // One gesture of the game's choice.
    virtual void gesture() = 0;

    void frame();
    void frames(int n);
    // Writes down what the next gesture does, for the report of a broken rule.
    void note(const std::string& what);
    float uniform(float lo, float hi);
    int between(int lo, int hi);
    template <class T>
    T pick(const std::vector<T>& pool) {
        return pool[static_cast<std::size_t>(between(0, static_cast<int>(pool.size()) - 1))];
    }
    static std::string at(engine::Vec2 p);
    engine::Vec2 jitter(engine::Vec2 p, float by = 0.3f);
    // A point anywhere on the screen.
    engine::Vec2 anywhere();
    // A press and release, sometimes held for a while (a long press is still a tap).
    void tap(engine::Vec2 p);
    // A drag in one to eight steps, sometimes held still before the release.
    void drag(engine::Vec2 from, engine::Vec2 to);
    // Frames until the table is at rest (at most `limit`).
    void waitForRest(int limit = 400);

  private:
    CardTable& harness_;
    std::mt19937 rng_;
    std::function<std::string()> check_;
    std::deque<std::string> log_;
    std::string broken_;
    int frames_ = 0;
};

}  // namespace cards::test
