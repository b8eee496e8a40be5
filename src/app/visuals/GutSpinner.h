#pragma once
// A slowly turning piece of scenery: it starts at a random turn of up to 10° and turns on by
// `turnSpeed` degrees a second.
#include "platform/Component.h"

class GutSpinner : public engine::ComponentOf<GutSpinner> {
public:
    static constexpr float MAX_START_TURN = 10;

    float turnSpeed = 1;

    void Describe(engine::Fields& f) override;
    void Start() override;
    void Update() override;
};
