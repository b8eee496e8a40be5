#pragma once
// The touch controller: drags of the field move the camera, a tap takes direct control of the
// own unit under the finger, a double tap on the field lets it go. A unit is taken on release,
// and only by a press that stayed within the event system's drag threshold: a press that
// wandered further dragged the field, wherever it began. While a unit is controlled the
// camera follows it (or the arrow it shot), a star floats over it and the HUD shows its kind's
// control panel. Without a selection, in a --dev run, it also reads the development keys.
#include <map>

#include "platform/Component.h"
#include "platform/Math.h"

namespace engine {
class GameObject;
struct PointerEventData;
struct Touch;
}  // namespace engine
class Team;
class Unit;

class UserInterface : public engine::ComponentOf<UserInterface> {
public:
    static constexpr float SELECTION_RADIUS = 2;
    // World units per second along x above which a touch is a drag of the field.
    static constexpr float SWIPE_SPEED = 5;
    static constexpr float DOUBLE_TAP_SECONDS = 0.6f;
    static constexpr float ARCHER_LOOK_AHEAD = 2.2f;
    static constexpr float CAMERA_FOLLOW_RATE = 0.1f;
    static constexpr float CAMERA_FOLLOW_LERP = 0.6f;
    static constexpr float KNOB_RETURN_RATE = 0.1f;
    static constexpr float HEALTH_BAR_STAR_RAISE = 0.5f;
    static constexpr float BODY_STAR_RAISE = 1.9f;
    static constexpr int DEBUG_GOLD = 500;

    static UserInterface* instance;

    // The unit under direct control; set it through SetUnitSelected so the team knows too.
    Unit* selectedUnit = nullptr;
    bool isUnitSelectionEnabled = true;
    bool isCameraMovementEnabled = true;
    bool isJoystickTouch = false;
    bool isScreenMoveSwipe = false;
    bool isNonUiTouch = false;
    float lastTapTime = -1000;
    bool debugKeyDown = false;

    static Unit* SelectedUnit() { return instance ? instance->selectedUnit : nullptr; }
    Unit* UnitSelected() const { return selectedUnit; }
    void SetUnitSelected(Unit* unit);
    // Takes the unit as a tap does: selected, with its effect, sound and pose.
    void TakeUnit(Unit& unit);

    void DeselectUnit();
    void PointerUpOnScrollView(const engine::PointerEventData& event);
    void CheckForTouchOnUnit();
    void UpdateCamera();
    static void UpdateStar(engine::GameObject* star, const Team* team);
    void UnitSelectedControlUpdates();
    void UnitNotSelectedControlUpdates();
    void UnitNotSelectedControlFixedUpdates();
    void DebugControls();
    // The touch lies over a control of the screen layer (not the field's own scroll view).
    static bool WasJustADamnedButton(const engine::Touch& touch);

    void Describe(engine::Fields& f) override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    struct FingerPress {
        engine::Vec2 at;
        bool dragged = false;
        bool ended = false;
    };

    static bool IsTapThisFrame();
    // The own unit a tap at this world point takes: the one whose body is under it, the nearest
    // to the viewer where bodies overlap; else the one whose feet are within SELECTION_RADIUS.
    static Unit* UnitAt(const Team& team, engine::Vec2 point);
    void TrackPresses();
    bool HasDragged(const engine::Touch& touch) const;
    // Faster along the field than SWIPE_SPEED this frame.
    static bool IsFlick(const engine::Touch& touch);
    void WatchTouch(const engine::Touch& touch);
    void ReturnKnob();
    bool HandleDebugKey();

    // Where each finger now down first touched, and whether it has since gone past the drag
    // threshold (for good, even if it comes back).
    std::map<int, FingerPress> presses;
};
