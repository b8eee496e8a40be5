/*
 * Moves a canvas group's alpha by a share of the distance left, up per FadeIn call and down per
 * Update once isFadingOut is set.
 */
#include "battle_ui/FadeOutIn.h"

#include "platform/Engine.h"
#include "platform/Fields.h"
#include "platform/GameObject.h"
#include "platform/World.h"
#include "platform/ui/CanvasGroup.h"

void FadeOutIn::Describe(engine::Fields& f) { f.flag("isFadingOut", isFadingOut); }

void FadeOutIn::Start() {
    if (!transform().parent()) engine::Engine::Current().world().DontDestroyOnLoad(gameObject());
}

void FadeOutIn::Update() {
    engine::CanvasGroup* group = Group();
    if (!isFadingOut || !group) return;
    // Alpha shrinks by a fraction of itself and so only nears 0; GONE_ALPHA ends it, from 1 after
    // about 228 updates.
    group->alpha -= group->alpha * FADE_OUT_RATE;
    if (group->alpha < GONE_ALPHA) engine::Engine::Current().world().Destroy(gameObject());
}

void FadeOutIn::FadeIn() {
    if (engine::CanvasGroup* group = Group()) group->alpha += (1 - group->alpha) * FADE_IN_RATE;
}

float FadeOutIn::Alpha() const {
    const engine::CanvasGroup* group = Group();
    return group ? group->alpha : 0;
}

engine::CanvasGroup* FadeOutIn::Group() const { return gameObject().GetComponent<engine::CanvasGroup>(); }
