/*
 * Places and turns an arrow towards a point and hides it when nobody has renewed it in time.
 * Controls and field positions are first turned into screen points, then all go through the
 * screen-point PointAt, which also restarts the timer. The component sits on the layer and not on
 * the arrow, so hiding the arrow does not switch off its own timing.
 */
#include "battle_ui/TutorialArrow.h"

#include <cmath>

#include "battle/Game.h"
#include "battle/RuleHelpers.h"
#include "platform/Fields.h"
#include "platform/GameObject.h"
#include "platform/scene/CameraComponent.h"
#include "platform/ui/RectTransform.h"

TutorialArrow* TutorialArrow::instance = nullptr;

void TutorialArrow::Describe(engine::Fields& f) {
    f.reference("rectTransform", rectTransform);
    f.number("timeToLive", timeToLive, {0, 3600});
}

void TutorialArrow::Awake() {
    instance = this;
    Hide();
}

void TutorialArrow::FixedUpdate() {
    // Each PointAt moves timeOfLastPoint forward, so this runs out only after the calls stop.
    if (IsShown() && Now() - timeOfLastPoint > timeToLive) Hide();
}

void TutorialArrow::OnDestroy() {
    // A newer arrow may have taken the place already; its registration must survive this one's
    // end.
    if (instance == this) instance = nullptr;
}

void TutorialArrow::PointAt(engine::Vec2 screenPoint, float distance, float timeToLive_) {
    auto* layer = GetComponent<engine::RectTransform>();
    if (!rectTransform || !layer) return;
    engine::Vec2 local;
    // When the point cannot be converted, the arrow keeps its former place and its former expiry.
    if (!layer->ScreenToLocal(screenPoint, local)) return;
    // The layer fills the screen with its pivot in the middle: the origin is the screen's centre.
    engine::Vec2 direction = local;
    const float length = std::hypot(direction.x, direction.y);
    // A target on the centre has no direction; a zero vector avoids the division and puts the
    // arrow right on it, unrotated.
    direction = length < 0.00001f ? engine::Vec2{} : engine::Vec2{direction.x / length, direction.y / length};
    target = local;
    // For a target at (300, 400) the direction is (0.6, 0.8); a distance of 2 steps back 120 units
    // to (228, 304), turned about 53 degrees.
    rectTransform->anchoredPosition = {local.x - direction.x * distance * DISTANCE_UNIT,
                                       local.y - direction.y * distance * DISTANCE_UNIT};
    rectTransform->transform().localRotation = std::atan2(direction.y, direction.x) * 180 / 3.14159265f;
    rectTransform->gameObject().SetActive(true);
    timeToLive = timeToLive_;
    timeOfLastPoint = Now();
}

void TutorialArrow::PointAt(const engine::RectTransform& control, float distance, float timeToLive_) {
    const engine::Rect rect = control.rect();
    engine::Vec2 screen;
    if (control.LocalToScreen(rect.Center(), screen))
        PointAt(screen, distance, timeToLive_);
}

void TutorialArrow::PointAtWorld(engine::Vec3 worldPoint, float distance, float timeToLive_) {
    const Game* game = Game::instance;
    if (!game || !game->mainCamera) return;
    PointAt(game->mainCamera->WorldToScreen({worldPoint.x, worldPoint.y}), distance, timeToLive_);
}

void TutorialArrow::Hide() {
    if (rectTransform) rectTransform->gameObject().SetActive(false);
}

bool TutorialArrow::IsShown() const { return rectTransform && rectTransform->gameObject().activeSelf(); }
