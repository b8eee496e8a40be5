#pragma once
// The control panel of the unit the player steers directly: a joystick in the lower-left
// corner and two action buttons in the lower-right one. On a touch screen the fingers drive
// them; on a machine without one A/D/W/S (or the arrows) steer, Space attacks (a miner mines),
// Q blocks (a caster summons, a miner attacks) and F makes the sword infantry leap, while the
// knob and the buttons show what the keys do. The stick never moves a unit standing behind
// its own wall: the unit's own rules walk it out first.
#include <vector>

#include "platform/Component.h"
#include "platform/Input.h"
#include "platform/Math.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
struct PointerEventData;
}  // namespace engine
class ControlsButton;
class Unit;

class Controls : public engine::ComponentOf<Controls> {
public:
    static constexpr float JOYSTICK_RADIUS = 75;
    static constexpr float KEYBOARD_STICK_SCALE = 100;
    static constexpr float FIREBALL_SECONDS = 0.7f;
    // Half the width of each direction's cone, in degrees.
    static constexpr float DIRECTION_TOLERANCE = 15;
    // How fast the knob follows the keys, per frame.
    static constexpr float KEYBOARD_KNOB_RATE = 0.35f;

    // The knob, and its rest place in its parent (the joystick base).
    engine::RectTransform* joystick = nullptr;
    engine::Vec2 joystickOrigin;
    engine::Vec2 joystickCurrentTouchOrigin;
    // Held while their animators are in the "Pressed" state.
    ControlsButton* attackButton = nullptr;
    ControlsButton* blockButton = nullptr;
    bool primaryButtonIsDown = false;
    bool secondaryButtonIsDown = false;
    // The caster's charge displays: covers that shrink away as the spells come back.
    engine::Image* primaryCooldown = nullptr;
    engine::Image* secondaryCooldown = nullptr;
    // The key names by the controls, shown where there is no touch screen.
    std::vector<engine::GameObject*> keyHints;
    // F: shown for the sword infantry only, the one kind that leaps.
    engine::GameObject* leapKeyHint = nullptr;
    float lastJoystickDownRightTime = 0;
    float lastJoystickRightTime = 0;
    float lastJoystickDownLeftTime = 0;
    float lastJoystickLeftTime = 0;
    bool isTouchingJoystick = false;

    void Awake() override;
    void OnEnable() override;
    void FixedUpdate() override;
    void Update() override;
    void Describe(engine::Fields& f) override;

    // The stick went down to one side and then across to it, with attack held.
    bool IsFireBall();
    void DetectJoystickPositions(engine::Vec2 direction);
    void MoveKnobTowardsOrigin(float fraction);
    // The pointer went down on ground this panel reads for itself (on a touch screen, the
    // joystick's): letting it go is no tap on the field.
    virtual bool UsesPointer(const engine::PointerEventData& event) const;

protected:
    // The selected unit, while it lives.
    static Unit* LivingSelectedUnit();
    static bool HasTouchScreen();
    static engine::Vec2 ScreenSize();
    // The lower-left quarter of the screen, where a finger holds the joystick.
    static bool IsOnJoystickGround(engine::Vec2 screen);
    // The stick as the player holds it: the knob on a touch screen, the keys elsewhere, with
    // length 1 at most. `actionKeys` also lets Space, Q and F act.
    engine::Vec2 StickVector(Unit& unit, bool actionKeys);
    // Puts the knob under the finger, at most `JOYSTICK_RADIUS` from its rest place.
    void MoveKnobTo(engine::Vec2 screen);
    // The anchored position that puts the element's pivot at a screen point.
    static bool AnchoredPositionAt(const engine::RectTransform& element, engine::Vec2 screen, engine::Vec2& position);
    // The knob leans the way the keys point, where there is no touch screen.
    void ShowKeys();
    static engine::Vec2 KeyboardDirection();
    void ShowKeyHints();

private:
    void ReadButtons(const Unit& unit);
    void ActOnKeys(Unit& unit);
    void ActOnButtons(Unit& unit);
    void ActOnPointerButtons(Unit& unit);
    static void SecondaryAction(Unit& unit);
    void UpdateCooldowns(const Unit& unit);
    static bool IsAtOrInFrontOfOwnWall(const Unit& unit);
};
