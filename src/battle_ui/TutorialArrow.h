#pragma once
// The tutorial's arrow over the HUD: a script points it at a control or at a place on the
// field, once per fixed step with a short time to live, so the arrow stays exactly while the
// script keeps pointing. It is aimed from a fixed origin (the screen's centre) and stands
// `distance` arrow lengths short of its target.
#include "platform/Component.h"
#include "platform/Math.h"

namespace engine {
class RectTransform;
}

class TutorialArrow : public engine::ComponentOf<TutorialArrow> {
public:
    static TutorialArrow* instance;
    // One `distance` in canvas units.
    static constexpr float DISTANCE_UNIT = 60;

    // The arrow's own element, child of the full-screen layer this component sits on.
    engine::RectTransform* rectTransform = nullptr;
    float timeOfLastPoint = 0;
    float timeToLive = 0;

    void Describe(engine::Fields& f) override;
    void Awake() override;
    void FixedUpdate() override;
    void OnDestroy() override;

    // Points at a place of the screen (pixels, origin bottom-left).
    void PointAt(engine::Vec2 screenPoint, float distance, float timeToLive);
    void PointAt(const engine::RectTransform& target, float distance, float timeToLive);
    void PointAtWorld(engine::Vec3 worldPoint, float distance, float timeToLive);
    void Hide();
    bool IsShown() const;
    // Where the arrow's tip would be, in the layer's canvas units.
    engine::Vec2 Target() const { return target; }

private:
    engine::Vec2 target;
};
