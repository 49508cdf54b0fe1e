#pragma once

#include <limits>

#include "engine/Math.h"

namespace engine {

// Critically damped smoothing of a point towards a target: roughly `smoothTime` seconds to get
// there, never faster than `maxSpeed`, never past the target. `velocity` carries the state from
// one call to the next.
Vec3 smoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime,
                float maxSpeed = std::numeric_limits<float>::infinity(), float deltaTime = 0.02f);

}  // namespace engine
