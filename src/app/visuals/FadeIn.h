#pragma once
// A panel that fades in each time it is shown: from alpha 0, sin(frame time × 1000 /
// `_durationInMilliseconds`) more each frame, which at 60 frames a second takes about the
// duration.
#include "platform/Component.h"

namespace engine {
class CanvasGroup;
}

class FadeIn : public engine::ComponentOf<FadeIn> {
public:
    engine::CanvasGroup* _canvasGroup = nullptr;
    float _durationInMilliseconds = 400;

    void Describe(engine::Fields& f) override;
    void OnEnable() override;
    void Update() override;
};
