#pragma once
// A full-screen veil that outlives a change of scene: the script that made it darkens the
// screen a step at a time (FadeIn), and once the next screen is there StartFadeOut lifts the
// veil, which then removes itself. Its canvas group's alpha is the veil's darkness.
#include "platform/Component.h"

namespace engine {
class CanvasGroup;
}

class FadeOutIn : public engine::ComponentOf<FadeOutIn> {
public:
    static constexpr float FADE_IN_RATE = 0.03f;
    static constexpr float FADE_OUT_RATE = 0.02f;
    static constexpr float GONE_ALPHA = 0.01f;

    bool isFadingOut = false;

    void Describe(engine::Fields& f) override;
    void Start() override;
    void Update() override;

    // One step darker: 3 % of the way to black.
    void FadeIn();
    void StartFadeOut() { isFadingOut = true; }
    float Alpha() const;

private:
    engine::CanvasGroup* Group() const;
};
