#pragma once
// A comic panel whose music is cued by its own animation: once the music's clip is loaded the
// panel's animation "ComicSinglePanelAnimation" plays, once, and the animation's event
// "PlayBackground" starts the music, so picture and sound keep the moment the animation
// gives. Until the clip is there the panel waits on its animator's first state.
#include "platform/Component.h"

namespace engine {
class Animator;
class AudioSourceComponent;
}  // namespace engine

class AnimationControlledMusic : public engine::ComponentOf<AnimationControlledMusic> {
public:
    static constexpr const char* STATE = "ComicSinglePanelAnimation";
    static constexpr const char* PLAY_EVENT = "PlayBackground";

    engine::AudioSourceComponent* backgroundAudio = nullptr;
    engine::Animator* animation = nullptr;

    void Describe(engine::Fields& f) override;
    void Start() override;
    void Update() override;
    void PlayBackground();

private:
    bool played = false;
};
