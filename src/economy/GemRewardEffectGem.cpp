/*
 * Flies one picture of a gem reward from its launch point to the effect's landing pad, on unscaled
 * time. Init prepares the RewardFlight and hides the picture; Update steps the flight, places the
 * object and reports the landing.
 */
#include "economy/GemRewardEffectGem.h"

#include "app/core/SoundManager.h"
#include "economy/GemRewardEffect.h"
#include "economy/RewardEffectSpace.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/World.h"
#include "platform/ui/Image.h"

void GemRewardEffectGem::Init(GemRewardEffect& effect, std::optional<engine::Vec2> origin) {
    gemRewardEffect = &effect;
    if (origin) flight.Launch(*origin, 1, 2, DELAY);
    else flight.Launch({0, 0}, 4, 5, DELAY);
    picture = gameObject().GetComponent<engine::Image>();
    if (picture) picture->SetEnabled(false);
    RewardEffectSpace::Place(gameObject(), flight.startPosition);
}

void GemRewardEffectGem::Update() {
    // Read before the step, so the frame that ends the wait only reveals the picture, still at its
    // start position; it is moved from the next frame on.
    const bool wasWaiting = flight.IsWaiting(false);
    flight.Step(engine::Time::unscaledDeltaTime(), false, 1);
    if (wasWaiting) {
        if (picture) picture->SetEnabled(!flight.IsWaiting(false));
        return;
    }
    const engine::Vec2 pad = gemRewardEffect->gemsLandingPad;
    RewardEffectSpace::Place(gameObject(), flight.PositionAt(pad));
    if (!flight.HasLanded(pad)) return;
    SoundManager::PlayRandomSound("GemDestroy", RewardEffectSpace::MainCameraPosition(), 1, false, 200,
                                  SoundManager::MIXER_GROUP::DUCK1);
    // The effect counts these calls to know when it is done, so each gem must report exactly once
    // before it goes.
    gemRewardEffect->GemArrived();
    engine::Engine::Current().world().Destroy(gameObject());
}
