#pragma once
// Clouds painted on a texture that drifts: each frame the texture's offset moves right by
// `speedInMetersPerSecond` (in texture widths) and wraps round, the texture repeating past
// its edges. The offset it found is put back when it goes, as the material is the picture's.
#include "platform/Component.h"
#include "platform/Math.h"

namespace engine {
class SpriteRenderer;
}

class CloudMoveMaterial : public engine::ComponentOf<CloudMoveMaterial> {
public:
    float speedInMetersPerSecond = 0.1f;
    engine::SpriteRenderer* picture = nullptr;

    // x moved on by `step`, wrapped to [0, 1).
    static float Wrapped(float x, float step);

    void Describe(engine::Fields& f) override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    engine::Vec2 initialOffset{0, 0};
};
