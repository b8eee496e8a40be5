#pragma once
// A title that grows and fades in: over `_timeTillShown` seconds its alpha goes from
// `_initialAlpha` to 1 and the scale of `_scalable` from `_initialScale` to `_maxScale`, both
// along a smoothstep; a little past the end (u of 1.1) it stops for good. Without a group or
// an object to scale set, it takes its own object's.
#include "platform/Component.h"

namespace engine {
class CanvasGroup;
class GameObject;
}  // namespace engine

class TitleFadeIn : public engine::ComponentOf<TitleFadeIn> {
public:
    static constexpr float STOP_AFTER = 1.1f;

    engine::CanvasGroup* _canvasGroup = nullptr;
    float _initialAlpha = 0;
    float _timeTillShown = 1;
    engine::GameObject* _scalable = nullptr;
    float _initialScale = 1;
    float _maxScale = 1;
    float _timePast = 0;

    // 3u² − 2u³ of u clamped to 0..1.
    static float SmoothStep(float u);

    void Describe(engine::Fields& f) override;
    void Start() override;
    void Update() override;

private:
    void Apply(float s);
    bool stopped = false;
};
