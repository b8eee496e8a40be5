#pragma once
// A scroll view: dragging moves `content` (a child of `viewport`) inside the viewport.
// - inertia: after release the content glides on, its speed multiplied by `decelerationRate`
//   every second;
// - ELASTIC ends: content dragged past an end follows the finger ever less (rubber band) and
//   springs back within bounds in about `elasticity` seconds once free; CLAMPED never leaves
//   the bounds; UNRESTRICTED ignores them.
// The normalised position is (0, 0) with the content's left and bottom edges at the
// viewport's and (1, 1) with its right and top edges there. Motion runs on real time, so a
// paused game still scrolls. Value changes are reported once a frame, after the updates.
#include "platform/LookupMemo.h"
#include "platform/ui/PointerHandler.h"
#include "platform/ui/UiEvent.h"

namespace engine {

class RectTransform;

enum class MovementType { UNRESTRICTED, ELASTIC, CLAMPED };

class ScrollRect : public ComponentOf<ScrollRect, PointerHandler> {
public:
    RectTransform* content = nullptr;
    RectTransform* viewport = nullptr;  // the scroll view's own rectangle when not set
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::ELASTIC;
    float elasticity = 0.1f;
    bool inertia = true;
    float decelerationRate = 0.135f;
    float scrollSensitivity = 1;  // canvas units per mouse-wheel step
    UiEvent<Vec2> onValueChanged;

    // Canvas units per second, in the viewport's space.
    Vec2 velocity() const { return speed; }
    void SetVelocity(Vec2 value) { speed = value; }
    void StopMovement() { speed = {}; }
    bool IsDragging() const { return dragging; }

    Vec2 normalizedPosition() const;
    void SetNormalizedPosition(Vec2 position);
    float horizontalNormalizedPosition() const { return NormalizedPosition(0); }
    void SetHorizontalNormalizedPosition(float value) { SetNormalizedPosition(value, 0); }
    float verticalNormalizedPosition() const { return NormalizedPosition(1); }
    void SetVerticalNormalizedPosition(float value) { SetNormalizedPosition(value, 1); }

    bool HandlesDrag() const override { return true; }
    bool HandlesScroll() const override { return true; }
    void OnInitializePotentialDrag(PointerEventData& event) override;
    void OnBeginDrag(PointerEventData& event) override;
    void OnDrag(PointerEventData& event) override;
    void OnEndDrag(PointerEventData& event) override;
    void OnScroll(PointerEventData& event) override;

    void LateUpdate() override;
    void Describe(Fields& f) override;

protected:
    void Disabled() override;
    float NormalizedPosition(int axis) const;
    void SetNormalizedPosition(float value, int axis);

private:
    struct Bounds {
        Vec2 min, max;
        Vec2 Size() const { return max - min; }
        bool operator==(const Bounds&) const = default;
    };
    // Both boxes in the viewport's space; the content's grown to the view's size when smaller.
    struct Boxes {
        Bounds view, content;
    };

    const RectTransform* View() const;
    Boxes Measure() const;
    float NormalizedPosition(const Boxes& boxes, int axis) const;
    // How far the content must move to be back within bounds after moving by `delta`.
    Vec2 OffsetToBounds(Vec2 delta, const Boxes& boxes) const;
    static float RubberDelta(float overStretching, float viewSize);
    void SetContentPosition(Vec2 position);
    bool Moves(int axis) const { return axis == 0 ? horizontal : vertical; }
    // Moves the content on by its speed, or back within bounds; `boxes` are measured before.
    void Glide(float deltaTime, const Boxes& boxes);
    void ReportChanges(const Boxes& boxes);

    Vec2 speed;
    bool dragging = false;
    Vec2 pointerStart;
    Vec2 contentStart;
    Vec2 previousPosition;
    Bounds previousView, previousContent;
    bool reported = false;
    mutable LookupMemo<const RectTransform*> ownRect;
};

}  // namespace engine
