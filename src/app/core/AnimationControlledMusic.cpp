/*
 * Waits until the music's clip is loaded, then starts the panel's state once; from there the
 * animator's event, not this component, decides when the music sounds.
 */
#include "app/core/AnimationControlledMusic.h"

#include "platform/Fields.h"
#include "platform/GameObject.h"
#include "platform/scene/AudioSourceComponent.h"
#include "platform/ui/Animator.h"

void AnimationControlledMusic::Describe(engine::Fields& f) {
    f.reference("backgroundAudio", backgroundAudio);
    f.reference("animation", animation);
}

void AnimationControlledMusic::Start() {
    if (!animation) animation = gameObject().GetComponent<engine::Animator>();
    if (!animation) return;
    animation->onEvent.AddListener([this](const std::string& name) {
        if (name == PLAY_EVENT) PlayBackground();
    });
}

void AnimationControlledMusic::Update() {
    // The flag is set only after these checks pass, so a missing reference or an unloaded clip is
    // tried again next frame.
    if (played || !animation || !backgroundAudio || !backgroundAudio->IsClipLoaded()) return;
    played = true;
    if (!animation->IsInState(STATE)) animation->Play(STATE);
}

void AnimationControlledMusic::PlayBackground() {
    if (backgroundAudio) backgroundAudio->Play();
}
