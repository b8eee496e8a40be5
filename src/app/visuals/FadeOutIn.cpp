/*
 * Moves the group's alpha by a fixed share of the remaining way each frame, in the direction
 * isFadingOut gives, and destroys the object at the end of a fade-out.
 */
#include "app/visuals/FadeOutIn.h"

#include "platform/Fields.h"
#include "platform/GameObject.h"
#include "platform/World.h"
#include "platform/ui/CanvasGroup.h"

void FadeOutIn::Describe(engine::Fields& f) {
    f.flag("isFadingOut", isFadingOut);
    f.reference("canvasGroup", canvasGroup);
}

void FadeOutIn::Start() {
    if (!canvasGroup) canvasGroup = gameObject().GetComponent<engine::CanvasGroup>();
    // Asked for only when the object is a root; one with a parent is left as it is.
    if (!gameObject().parent()) gameObject().world()->DontDestroyOnLoad(gameObject());
}

void FadeOutIn::Update() {
    if (!canvasGroup) return;
    if (isFadingOut) FadeOut();
    else FadeIn();
}

void FadeOutIn::FadeIn() {
    if (canvasGroup) canvasGroup->alpha += (1 - canvasGroup->alpha) * FADE_IN_RATE;
}

void FadeOutIn::FadeOut() {
    // A share of what is left never brings alpha to 0, hence the GONE_BELOW threshold: from fully
    // opaque it is passed after about 228 frames.
    canvasGroup->alpha -= canvasGroup->alpha * FADE_OUT_RATE;
    if (canvasGroup->alpha < GONE_BELOW) gameObject().world()->Destroy(gameObject());
}
