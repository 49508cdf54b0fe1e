#include "engine/SmoothDamp.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
float dot(Vec3 a, Vec3 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
}  // namespace

// The spring's exact solution over one step, with exp() replaced by its usual rational
// approximation.
Vec3 smoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float maxSpeed,
                float deltaTime) {
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    Vec3 change = current - target;
    const Vec3 goal = target;
    const float maxChange = maxSpeed * smoothTime;
    const float length = std::sqrt(dot(change, change));
    if (std::isfinite(maxChange) && length > maxChange) change = change * (maxChange / length);
    target = current - change;
    const Vec3 temp = (velocity + change * omega) * deltaTime;
    velocity = (velocity - temp * omega) * decay;
    Vec3 out = target + (change + temp) * decay;
    // Arriving: stop on the goal rather than swing past it.
    if (dot(goal - current, out - goal) > 0) {
        out = goal;
        velocity = (out - goal) * (1.0f / deltaTime);
    }
    return out;
}

}  // namespace engine
