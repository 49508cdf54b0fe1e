#include "shell/Appear.h"

#include <cmath>

#include "engine/Node.h"
#include "engine/SmoothDamp.h"

namespace shell {

namespace {
// Closer than this, in world units (a twentieth of a pixel) and units per second, the slide is
// over.
constexpr float kSettled = 1e-3f;
}  // namespace

// The task ends with the component, so `self` outlives every step of it.
engine::Task Appear::startAfter(Appear* self, double delay) {
    co_await engine::wait(delay);
    self->move = true;
}

void Appear::created() {
    startPos = node().localPosition();
}

void Appear::shown() {
    node().setLocalPosition(startPos + distance);
    velocity = {};
    wantFixedSteps(true);
    startTask(startAfter(this, delay));
}

void Appear::fixedStep() {
    if (!move) return;
    const engine::Vec3 at =
        engine::smoothDamp(node().localPosition(), startPos, velocity, smoothTime);
    node().setLocalPosition(at);
    const engine::Vec3 d = at - startPos;
    const float speed = std::abs(velocity.x) + std::abs(velocity.y) + std::abs(velocity.z);
    // At rest it asks for no more steps, so a still menu costs nothing.
    if (std::abs(d.x) + std::abs(d.y) + std::abs(d.z) < kSettled && speed < kSettled) {
        node().setLocalPosition(startPos);
        wantFixedSteps(false);
    }
}

}  // namespace shell
