#pragma once
// A cloud that drifts left at `speedInMetersPerSecond`: world units for an object of the
// world, canvas units for an element of a screen. With `wrapAfter` it comes back by that
// distance each time it has drifted so far, so a screen's clouds never run out.
#include "platform/Component.h"

namespace engine {
class RectTransform;
}

class CloudMovePosition : public engine::ComponentOf<CloudMovePosition> {
public:
    float speedInMetersPerSecond = 0.1f;
    // 0: drifts on for good.
    float wrapAfter = 0;
    engine::RectTransform* rect = nullptr;

    void Describe(engine::Fields& f) override;
    void Start() override;
    void Update() override;

private:
    float drifted = 0;
};
