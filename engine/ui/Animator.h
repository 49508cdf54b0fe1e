#pragma once

#include <functional>

#include "engine/Component.h"

namespace engine {
class Node;
}

namespace engine::ui {

// An animation that plays while the component is switched on: its clip poses the node for
// each moment from 0 to `length` seconds, then holds the last pose (or starts over when
// looping). Off by default; switching it on plays it from the start.
class Animator : public ComponentOf<Animator> {
  public:
    using Clip = std::function<void(Node&, float seconds)>;

    Animator() { setEnabled(false); }
    Animator(Clip clip, float length, bool loop = false)
        : clip_(std::move(clip)), length_(length), loop_(loop) {
        setEnabled(false);
    }

    float length() const { return length_; }
    bool loop() const { return loop_; }
    float elapsed() const { return elapsed_; }
    bool finished() const { return !loop_ && elapsed_ >= length_; }

  protected:
    void shown() override;
    void frame() override;

  private:
    void pose();

    Clip clip_;
    float length_ = 1.0f;
    bool loop_ = false;
    float elapsed_ = 0;
};

}  // namespace engine::ui
