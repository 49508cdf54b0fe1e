/*
 * Adds the tree's delta time to a clock each frame and passes the result to the clip.
 */
#include "engine/ui/Animator.h"

#include <cmath>

#include "engine/SceneTree.h"

namespace engine::ui {

void Animator::shown() {
    elapsed_ = 0;
    wantFrameSteps(true);
    pose();
}

void Animator::frame() {
    elapsed_ += static_cast<float>(tree()->deltaTime());
    if (loop_ && length_ > 0) elapsed_ = std::fmod(elapsed_, length_);
    if (finished()) {
        // Clamped before pose(), so the last pose lands exactly on length_ despite any overshoot.
        elapsed_ = length_;
        wantFrameSteps(false);
    }
    pose();
}

void Animator::pose() {
    if (clip_) clip_(node(), elapsed_);
}

}  // namespace engine::ui
