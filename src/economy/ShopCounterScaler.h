#pragma once
// Fits the shop's gem counter to the screen's shape: laid out for 4:3, where it keeps its
// size and sits one unit left of where it was placed, it grows by `scalingFactor` and moves
// left by `aspectRatioXOffsetFactor` units per unit of aspect ratio beyond 4:3, so on a wide
// screen it stays clear of the corner. Applied at start and every frame.
#include "platform/Component.h"
#include "platform/Math.h"

class ShopCounterScaler : public engine::ComponentOf<ShopCounterScaler> {
public:
    static constexpr float BASE_ASPECT = 1.3333f;

    float scalingFactor = 1;
    float aspectRatioXOffsetFactor = 1;
    engine::Vec2 originalPosition;

    // The main camera's width over height; the base aspect without a camera.
    static float ScreenAspect();

    void Describe(engine::Fields& f) override;
    void Start() override;
    void Update() override;
    void Apply(float aspect);
};
