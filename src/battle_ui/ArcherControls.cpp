/*
 * Turns touches or the mouse into drawing, aiming and releasing the bow of the living selected
 * archer. Update follows the input: a press sets isABowDraw, holding keeps the draw and aim up to
 * date, and letting go calls ReleaseAttack and clears the flag. FixedUpdate moves the archer,
 * takes the grab handle home when no bow is drawn, and ties the arrow-cam button to the last
 * arrow. TakeArrow supplies that arrow from outside. Awake must run before the handle moves, since
 * it stores the position the handle returns to.
 */
#include "battle_ui/ArcherControls.h"

#include <cmath>

#include "battle/Game.h"
#include "battle_ui/ControlsButton.h"
#include "battle_ui/Hud.h"
#include "battle_ui/UserInterface.h"
#include "platform/Engine.h"
#include "platform/Fields.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/scene/CameraComponent.h"
#include "platform/scene/LineRendererComponent.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "units/Archer.h"
#include "units/Arrow.h"

namespace {

const engine::Input& Input() { return engine::Engine::Current().input(); }

// The clamp cuts off directions that point backwards: (-1, 1) is 135 degrees and comes out as 90.
// Callers therefore mirror the vector to the facing side first.
float AimDegrees(engine::Vec2 d) {
    const float aim = std::atan2(d.y, d.x) * engine::mathf::RAD_TO_DEG;
    return engine::mathf::Clamp(aim, -ArcherControls::MAX_AIM, ArcherControls::MAX_AIM);
}

// Without a main camera the screen point comes back unconverted.
engine::Vec2 ToWorld(engine::Vec2 screen) {
    const engine::CameraComponent* camera = engine::CameraComponent::Main();
    return camera ? camera->ScreenToWorld(screen) : screen;
}

}  // namespace

// Does nothing when there is no HUD or its archer panel is of another class. The panel only
// borrows the arrow; FixedUpdate drops the pointer once the arrow's object is inactive.
void ArcherControls::TakeArrow(Arrow& shot) {
    auto* panel = Hud::instance ? dynamic_cast<ArcherControls*>(Hud::instance->archerControls) : nullptr;
    if (panel) panel->arrow = &shot;
}

// Every archer kind draws the same bow.
Archer* ArcherControls::LivingSelectedArcher() { return dynamic_cast<Archer*>(LivingSelectedUnit()); }

// On a 1000 by 500 screen this is x above 350 and y below 450, while the joystick has x below 350
// and y below 250. Both x tests are strict, so no point lies on both grounds.
bool ArcherControls::IsOnBowGround(engine::Vec2 screen) {
    const engine::Vec2 size = ScreenSize();
    return screen.x > SCREEN_DIVIDE_RATIO * size.x && screen.y < BOW_GROUND_TOP * size.y;
}

bool ArcherControls::IsOnArcherJoystickGround(engine::Vec2 screen) {
    const engine::Vec2 size = ScreenSize();
    return screen.x < SCREEN_DIVIDE_RATIO * size.x && screen.y < JOYSTICK_GROUND_TOP * size.y;
}

// Judged by where the press began, so a drag that leaves its ground still belongs to the panel.
bool ArcherControls::UsesPointer(const engine::PointerEventData& event) const {
    return !HasTouchScreen() || IsOnBowGround(event.pressPosition) || IsOnArcherJoystickGround(event.pressPosition);
}

engine::RectTransform* ArcherControls::Handle() const {
    return attackButton ? attackButton->GetComponent<engine::RectTransform>() : nullptr;
}

// ---- life cycle ----

void ArcherControls::Awake() {
    Controls::Awake();
    if (engine::RectTransform* handle = Handle()) attackButtonOrigin = handle->anchoredPosition;
    HidePullBack();
    if (attackButton) attackButton->gameObject().SetActive(false);
}

void ArcherControls::OnEnable() {
    ShowKeyHints();
    HidePullBack();
    arrowMouseDown = false;
    isABowDraw = false;
    // The arrow-cam button starts hidden; FixedUpdate shows it again while there is an arrow.
    if (!arrowCam) return;
    if (engine::Graphic* picture = arrowCam->TargetGraphic()) picture->SetEnabled(true);
    arrowCam->gameObject().SetActive(false);
}

void ArcherControls::OnDisable() {
    HidePullBack();
    // Put home in one go, because the gradual return is driven by FixedUpdate.
    if (engine::RectTransform* handle = Handle()) handle->anchoredPosition = attackButtonOrigin;
}

void ArcherControls::Describe(engine::Fields& f) {
    Controls::Describe(f);
    f.reference("pullBackLine", pullBackLine);
    f.reference("arrowCam", arrowCam);
    f.reference("arrow", arrow);
}

void ArcherControls::HidePullBack() {
    if (pullBackLine) pullBackLine->line.enabled = false;
    if (attackButton) attackButton->keyHeld = false;
}

Arrow* ArcherControls::ArrowToFollow() const {
    // The active check is repeated here because the pointer is cleared only in the fixed step, and
    // a frame may ask before that.
    return arrow && arrowMouseDown && arrow->gameObject().activeInHierarchy() ? arrow : nullptr;
}

// ---- the fixed step ----

void ArcherControls::FixedUpdate() {
    Archer* archer = LivingSelectedArcher();
    if (!archer) return;
    // The order matters: the arrow is forgotten first, then the button is hidden, then the hold is
    // dropped. A hold left set would make the camera follow the next arrow without a new press.
    if (arrow && !arrow->gameObject().activeInHierarchy()) arrow = nullptr;
    if (arrowCam) arrowCam->gameObject().SetActive(arrow != nullptr);
    if (!arrow) arrowMouseDown = false;
    if (!archer->IsDrawingBowBack()) {
        HidePullBack();
        ReturnHandle();
    }
    // False keeps the action keys of the base panel out; here shooting comes from the pull or the
    // mouse.
    const engine::Vec2 v = StickVector(*archer, false);
    archer->Run(v.x * archer->runPower, v.y * archer->runPower, true);
}

// The handle drifts home and goes once it is there.
void ArcherControls::ReturnHandle() {
    engine::RectTransform* handle = Handle();
    if (!handle) return;
    // Each step leaves nine tenths of the distance: 100 units become 90, then 81, and the handle
    // is hidden after 44 steps, when less than 1 is left.
    handle->anchoredPosition = engine::mathf::Lerp(handle->anchoredPosition, attackButtonOrigin, HANDLE_RETURN_RATE);
    if (engine::Vec2::Distance(handle->anchoredPosition, attackButtonOrigin) < 1) handle->gameObject().SetActive(false);
}

// ---- the frame ----

void ArcherControls::Update() {
    if (engine::Time::timeScale() == 0) return;
    Archer* archer = LivingSelectedArcher();
    if (!archer) return;
    if (HasTouchScreen()) {
        TouchUpdate(*archer);
    } else {
        ShowKeys();
        MouseUpdate(*archer);
    }
}

void ArcherControls::TouchUpdate(Archer& archer) {
    isTouchingJoystick = false;
    bool pulledThisFrame = false;
    // While the camera follows an arrow no pull is started or updated, but the joystick still
    // works.
    const bool following = ArrowToFollow() != nullptr;
    for (const engine::Touch& touch : Input().Touches()) {
        const engine::Vec2 p = touch.position;
        const bool onBowGround = IsOnBowGround(p);
        const bool begins = touch.phase == engine::TouchPhase::BEGAN;
        if (begins && onBowGround && !following) {
            isABowDraw = true;
            startDrawPosition = p;
            pulledThisFrame = true;
        } else if (isABowDraw && !begins && onBowGround && !following) {
            Pull(archer, p);
            pulledThisFrame = true;
        } else if (IsOnArcherJoystickGround(p)) {
            MoveKnobTo(p);
            isTouchingJoystick = true;
        }
    }
    if (UserInterface::instance) UserInterface::instance->isJoystickTouch = isTouchingJoystick;
    // Tests for the absence of a pulling touch, not for an end phase, so a finger that slides off
    // the bow ground also shoots. While an arrow is followed the release waits.
    if (isABowDraw && !pulledThisFrame && !following) {
        archer.ReleaseAttack();
        isABowDraw = false;
    }
    if (!isABowDraw) archer.targetAim = 0;
}

// The bow is drawn away from the target: pulling left aims right.
void ArcherControls::Pull(Archer& archer, engine::Vec2 position) {
    engine::Vec2 d = position - startDrawPosition;
    if (d.Length() > FACING_DEAD_ZONE) archer.FaceDirection(d.x <= 0 ? 1.0f : -1.0f);
    const bool facesRight = archer.directionFacing > 0;
    if (facesRight) d = -d;
    const float power = engine::mathf::Clamp01(d.Length() * POWER_PER_SCREEN_WIDTH / ScreenSize().x);
    const float aim = AimDegrees(d);
    archer.targetAim = facesRight ? aim : -aim;
    archer.DrawBow(power);
    UpdatePullBack(startDrawPosition, position);
}

void ArcherControls::MouseUpdate(Archer& archer) {
    const engine::Input& input = Input();
    if (input.GetMouseButtonDown(0)) {
        // A click on a button of the screen is not a shot.
        const engine::Touch mouse{engine::Input::MOUSE_FINGER_ID, input.MousePosition(), {}, engine::TouchPhase::BEGAN};
        // A press on a button leaves the flag false, so holding and releasing that press are
        // ignored as well.
        isABowDraw = !UserInterface::WasJustADamnedButton(mouse);
    }
    if (input.GetMouseButtonUp(0) && isABowDraw) {
        archer.ReleaseAttack();
        // Clearing the flag sends this frame into the branch below, which levels the aim and stops
        // the draw.
        isABowDraw = false;
    }
    if (!input.GetMouseButton(0) || !isABowDraw) {
        archer.targetAim = 0;
        return;
    }
    archer.DrawBowGradually(1);
    const engine::Vec2 offset = ToWorld(input.MousePosition()) - archer.Position2D();
    archer.FaceDirection(offset.x >= 0 ? 1.0f : -1.0f);
    // Seen from the way it faces, so the pointer above the archer aims up on either side.
    archer.targetAim = AimDegrees({offset.x * archer.directionFacing, offset.y});
}

void ArcherControls::UpdatePullBack(engine::Vec2 startPosition, engine::Vec2 position) {
    if (pullBackLine) {
        pullBackLine->line.enabled = true;
        pullBackLine->line.SetPositions({ToWorld(startPosition), ToWorld(position)});
        const engine::Vec3 at = pullBackLine->transform().position();
        pullBackLine->transform().SetPosition({at.x, at.y, PULL_BACK_LINE_Z});
    }
    engine::RectTransform* handle = Handle();
    engine::Vec2 under;
    // The line is already drawn by now; only the handle is skipped when it has no parent to
    // convert the position in.
    if (!handle || !AnchoredPositionAt(*handle, position, under)) return;
    handle->gameObject().SetActive(true);
    handle->anchoredPosition = under;
    // attackButton cannot be null here, since Handle() found the transform through it.
    attackButton->keyHeld = true;
}
