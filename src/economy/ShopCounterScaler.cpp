/*
 * Reads the main camera's aspect ratio and sets the counter's scale and place from it. Apply works
 * from the position saved in Start, not from the current one, so running it every frame does not
 * push the counter further left.
 */
#include "economy/ShopCounterScaler.h"

#include "platform/Fields.h"
#include "platform/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/scene/CameraComponent.h"
#include "platform/ui/RectTransform.h"

float ShopCounterScaler::ScreenAspect() {
    const engine::CameraComponent* camera = engine::CameraComponent::Main();
    if (!camera) return BASE_ASPECT;
    const engine::Camera view = camera->View();
    // A view with no height would divide by zero, so it counts as the base shape.
    if (view.ScreenHeight() <= 0) return BASE_ASPECT;
    return static_cast<float>(view.ScreenWidth()) / static_cast<float>(view.ScreenHeight());
}

void ShopCounterScaler::Describe(engine::Fields& f) {
    f.number("scalingFactor", scalingFactor, engine::Range{0.f, 10.f});
    f.number("aspectRatioXOffsetFactor", aspectRatioXOffsetFactor, engine::Range{-1000.f, 1000.f});
}

void ShopCounterScaler::Start() {
    if (const auto* rect = gameObject().GetComponent<engine::RectTransform>()) originalPosition = rect->anchoredPosition;
    Apply(ScreenAspect());
}

void ShopCounterScaler::Update() { Apply(ScreenAspect()); }

// With both factors at 1, a 16:9 view gives wider = 1.7778 - 1.3333 = 0.4445, so the scale is
// 1.4445 and the counter sits 1.4445 units left of its saved place.
void ShopCounterScaler::Apply(float aspect) {
    const float wider = aspect - BASE_ASPECT;
    const float scale = wider * scalingFactor + 1;
    transform().localScale = {scale, scale, scale};
    const float left = wider * aspectRatioXOffsetFactor + 1;
    if (auto* rect = gameObject().GetComponent<engine::RectTransform>())
        rect->anchoredPosition = {originalPosition.x - left, originalPosition.y};
}
