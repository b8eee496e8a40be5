/*
 * Turns a pose given in degrees into a transform, and reads a transform's rotation back in
 * degrees.
 */
#include "platform/skeleton/WorldTransform.h"

#include <cmath>

namespace engine {

WorldTransform WorldTransform::FromPose(Vec2 position, float degrees, Vec2 scale) {
    float radians = degrees * mathf::DEG_TO_RAD;
    return FromPose(position, std::cos(radians), std::sin(radians), scale);
}

float WorldTransform::RotationDegrees() const {
    // The signs of both parts place the angle in the full circle, and a positive x scale cancels
    // out.
    return std::atan2(b, a) * mathf::RAD_TO_DEG;
}

}  // namespace engine
