/*
 * Converts points into an effect's local space by way of screen coordinates: a UI object's rect
 * centre or a world point first becomes a screen point, which the effect's RectTransform then
 * turns into local units. The effect therefore needs its RectTransform before these conversions
 * are asked for. A step that cannot be done yields a fallback point, not an error, so callers
 * always get something they can draw at.
 */
#include "economy/RewardEffectSpace.h"

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/World.h"
#include "platform/scene/CameraComponent.h"
#include "platform/ui/RectTransform.h"

namespace {

engine::Vec2 FromScreen(const engine::GameObject& effect, engine::Vec2 screen) {
    const auto* space = effect.GetComponent<engine::RectTransform>();
    engine::Vec2 local;
    // This zero is the effect's local origin, unlike the screen point (0, 0) that the callers pass
    // in as their own fallback.
    if (!space || !space->ScreenToLocal(screen, local)) return {};
    return local;
}

}  // namespace

engine::Vec2 RewardEffectSpace::CentreOfTagged(const engine::GameObject& effect, std::string_view tag) {
    const engine::GameObject* target = engine::Engine::Current().world().FindWithTag(tag);
    return target ? CentreOf(effect, *target) : FromScreen(effect, {0, 0});
}

engine::Vec2 RewardEffectSpace::CentreOf(const engine::GameObject& effect, const engine::GameObject& target) {
    const auto* rect = target.GetComponent<engine::RectTransform>();
    engine::Vec2 screen;
    if (!rect || !rect->LocalToScreen(rect->rect().Center(), screen)) return FromScreen(effect, {0, 0});
    return FromScreen(effect, screen);
}

engine::Vec2 RewardEffectSpace::FromWorld(const engine::GameObject& effect, engine::Vec3 world) {
    const engine::CameraComponent* camera = engine::CameraComponent::Main();
    if (!camera) return {};
    return FromScreen(effect, camera->WorldToScreen(world.xy()));
}

engine::Vec3 RewardEffectSpace::MainCameraPosition() {
    const engine::CameraComponent* camera = engine::CameraComponent::Main();
    return camera ? camera->transform().position() : engine::Vec3();
}

void RewardEffectSpace::Place(engine::GameObject& picture, engine::Vec2 at) {
    // A picture without a RectTransform is left as it is.
    if (auto* rect = picture.GetComponent<engine::RectTransform>()) rect->anchoredPosition = at;
}
