#pragma once
// A cloud that drifts left at `speedInMetersPerSecond`.
#include "platform/Component.h"

class CloudMovePosition : public engine::ComponentOf<CloudMovePosition> {
public:
    float speedInMetersPerSecond = 0.1f;

    void Describe(engine::Fields& f) override;
    void Update() override;
};
