#pragma once
// A cover kept across a scene change: it eases in (3 % of the way to opaque each frame) until
// StartFadeOut, then eases out (2 % of the way to clear each frame) and removes itself once
// nearly clear, so the new scene shows through it.
#include "platform/Component.h"

namespace engine {
class CanvasGroup;
}

class FadeOutIn : public engine::ComponentOf<FadeOutIn> {
public:
    static constexpr float FADE_OUT_RATE = 0.02f;
    static constexpr float FADE_IN_RATE = 0.03f;
    static constexpr float GONE_BELOW = 0.01f;

    bool isFadingOut = false;
    engine::CanvasGroup* canvasGroup = nullptr;

    void Describe(engine::Fields& f) override;
    void StartFadeOut() { isFadingOut = true; }
    void FadeIn();
    void Start() override;
    void Update() override;

private:
    void FadeOut();
};
