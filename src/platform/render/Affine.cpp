/*
 * Builds rotations and combined object transforms, and derives inverses and scales from the
 * matrix.
 */
#include "platform/render/Affine.h"

namespace engine {

Affine Affine::Rotation(float degrees) {
    float radians = degrees * mathf::DEG_TO_RAD;
    float cosine = std::cos(radians), sine = std::sin(radians);
    return {cosine, sine, -sine, cosine, 0, 0};
}

Affine Affine::TranslateRotateScale(Vec2 position, float degrees, Vec2 scale) {
    // The rightmost factor acts on a point first.
    return Translation(position) * Rotation(degrees) * Scaling(scale);
}

Affine Affine::Inverse() const {
    float det = Determinant();
    if (std::fabs(det) < 1e-12f) return Identity();
    float inv = 1.0f / det;
    Affine r{d * inv, -b * inv, -c * inv, a * inv, 0, 0};
    // Undoes the translation through the inverted axes, so (tx, ty) maps back to the origin.
    r.tx = -(r.a * tx + r.c * ty);
    r.ty = -(r.b * tx + r.d * ty);
    return r;
}

float Affine::MaxAxisScale() const {
    // Scaling by (2, 3) gives sqrt(max(4, 9)) = 3.
    return std::sqrt(std::max(a * a + b * b, c * c + d * d));
}

}  // namespace engine
