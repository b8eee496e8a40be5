#include "platform/skeleton/WorldTransform.h"

#include <cmath>

namespace engine {

WorldTransform WorldTransform::FromPose(Vec2 position, float degrees, Vec2 scale) {
    float radians = degrees * mathf::DEG_TO_RAD;
    float cosine = std::cos(radians), sine = std::sin(radians);
    return {cosine * scale.x, sine * scale.x, -sine * scale.y, cosine * scale.y, position.x, position.y};
}

float WorldTransform::RotationDegrees() const {
    return std::atan2(b, a) * mathf::RAD_TO_DEG;
}

}  // namespace engine
