/*
 * Turns keys, clicks and touches into orders for the living selected unit, and serves as the base
 * for more special panels. Work is split between two steps that share state: FixedUpdate stores
 * the button flags and runs the unit along StickVector, while Update uses those flags for each
 * touch, moves the joystick knob and sets isTouchingJoystick for the next fixed step. Without a
 * touch screen the action keys fire from the fixed step and clicks on buttons from the frame. Knob
 * offsets count from joystickOrigin, so Awake has to store it before the knob moves.
 */
#include "battle_ui/Controls.h"

#include "platform/ui/PointerEventData.h"

#include <cmath>

#include "battle/Miner.h"
#include "battle/MinerAi.h"
#include "battle/Team.h"
#include "battle/Unit.h"
#include "battle_ui/ControlsButton.h"
#include "battle_ui/UserInterface.h"
#include "platform/Engine.h"
#include "platform/Fields.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/scene/CameraComponent.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "units/Berserker.h"
#include "units/Druid.h"

namespace {

const engine::Input& Input() { return engine::Engine::Current().input(); }

float Now() { return static_cast<float>(engine::Time::time()); }

bool Held(engine::Key key, engine::Key alternative) { return Input().GetKey(key) || Input().GetKey(alternative); }

// A plain difference that does not wrap round: 179 and -180 are not near each other, so a caller
// interested in left must test both 180 and -180.
bool Near(float angle, float direction) { return std::fabs(angle - direction) < Controls::DIRECTION_TOLERANCE; }

struct ButtonRoles {
    bool primary;
    bool secondary;
};

// A miner's big button mines; fighting is its second trade.
ButtonRoles RolesOf(const Unit& unit, bool attack, bool block) {
    // For a miner the two inputs trade places: pressing only the attack button gives primary false
    // and secondary true, which leads to mining through SecondaryAction.
    const bool swapped = unit.type == UnitType::MINER;
    return {swapped ? block : attack, swapped ? attack : block};
}

::Mine* CurrentMine(const Unit& unit) {
    const auto* ai = dynamic_cast<const MinerAi*>(unit.ai.get());
    return ai ? ai->currentMine : nullptr;
}

}  // namespace

// ---- life cycle ----

void Controls::Awake() {
    if (joystick) joystickOrigin = joystick->anchoredPosition;
}

void Controls::OnEnable() {
    ShowKeyHints();
    // A press stored before the panel was disabled must not act in an Update that comes before the
    // next ReadButtons.
    primaryButtonIsDown = false;
    secondaryButtonIsDown = false;
    const Unit* unit = UserInterface::SelectedUnit();
    if (leapKeyHint) leapKeyHint->SetActive(!HasTouchScreen() && unit && unit->type == UnitType::BERSERKER);
    if (!unit || !blockButton) return;
    const bool hasNoBlock =
        unit->type == UnitType::GIANT || unit->type == UnitType::GIANT_LEADER || unit->type == UnitType::ILVANE;
    // Set for both outcomes, so a button hidden for a giant comes back when the panel is enabled
    // for a unit that blocks.
    blockButton->gameObject().SetActive(!hasNoBlock);
}

void Controls::ShowKeyHints() {
    for (engine::GameObject* hint : keyHints) hint->SetActive(!HasTouchScreen());
}

void Controls::Describe(engine::Fields& f) {
    f.reference("joystick", joystick);
    f.reference("attackButton", attackButton);
    f.reference("blockButton", blockButton);
    f.reference("primaryCooldown", primaryCooldown);
    f.reference("secondaryCooldown", secondaryCooldown);
    f.references("keyHints", keyHints);
    f.reference("leapKeyHint", leapKeyHint);
}

// ---- helpers ----

Unit* Controls::LivingSelectedUnit() {
    Unit* unit = UserInterface::SelectedUnit();
    return unit && !unit->IsDead() ? unit : nullptr;
}

bool Controls::HasTouchScreen() { return Input().TouchSupported(); }

bool Controls::IsOnJoystickGround(engine::Vec2 screen) {
    const engine::Vec2 size = ScreenSize();
    return screen.x < size.x / 2 && screen.y < size.y / 2;
}

bool Controls::UsesPointer(const engine::PointerEventData& event) const {
    return HasTouchScreen() && IsOnJoystickGround(event.pressPosition);
}

engine::Vec2 Controls::ScreenSize() {
    const engine::CameraComponent* camera = engine::CameraComponent::Main();
    // Without a main camera the size is that of a default Camera.
    const engine::Camera view = camera ? camera->View() : engine::Camera();
    return {static_cast<float>(view.ScreenWidth()), static_cast<float>(view.ScreenHeight())};
}

engine::Vec2 Controls::KeyboardDirection() {
    using engine::Key;
    engine::Vec2 v;
    // Left wins when both sides are held, and down wins over up. Normalizing keeps diagonals from
    // being faster: (1, 1) becomes about (0.71, 0.71).
    if (Held(Key::A, Key::LEFT_ARROW)) v.x = -1;
    else if (Held(Key::D, Key::RIGHT_ARROW)) v.x = 1;
    if (Held(Key::S, Key::DOWN_ARROW)) v.y = -1;
    else if (Held(Key::W, Key::UP_ARROW)) v.y = 1;
    return v.Normalized();
}

bool Controls::IsAtOrInFrontOfOwnWall(const Unit& unit) {
    if (!unit.team || !unit.team->wall) return true;
    const float d = static_cast<float>(unit.team->direction);
    // Multiplying by the direction lets one comparison serve both sides. With direction -1 and the
    // wall at 5, a unit at 3 passes (-3 >= -5) and one at 7 does not. A unit without a team or
    // wall always passes.
    return unit.X() * d >= unit.team->wall->transform().position().x * d;
}

// ---- the fixed step: buttons and movement ----

void Controls::FixedUpdate() {
    Unit* unit = LivingSelectedUnit();
    if (!unit) return;
    ReadButtons(*unit);
    // Called before the wall test because it also fires the action keys: a unit behind its wall
    // does not run but can still act.
    const engine::Vec2 v = StickVector(*unit, true);
    if (IsAtOrInFrontOfOwnWall(*unit)) unit->Run(v.x * unit->runPower, v.y * unit->runPower, true);
}

void Controls::ReadButtons(const Unit& unit) {
    const ButtonRoles down =
        RolesOf(unit, attackButton && attackButton->IsPressed(), blockButton && blockButton->IsPressed());
    primaryButtonIsDown = down.primary;
    secondaryButtonIsDown = down.secondary;
}

engine::Vec2 Controls::StickVector(Unit& unit, bool actionKeys) {
    if (HasTouchScreen()) {
        if (!isTouchingJoystick || !joystick) return {};
        const engine::Vec2 v = joystick->anchoredPosition - joystickOrigin;
        // Only offsets of up to 1 keep their length: (0.3, 0.4) stays as it is, (30, 40) becomes
        // (0.6, 0.8). Beyond that the knob gives direction alone.
        return v.Length() > 1 ? v.Normalized() : v;
    }
    if (actionKeys) ActOnKeys(unit);
    return KeyboardDirection() * KEYBOARD_STICK_SCALE;
}

// Keys are read as held, so a key kept down repeats its call in each fixed step. The tests are
// independent, and Q and Space together both act.
void Controls::ActOnKeys(Unit& unit) {
    const engine::Input& input = Input();
    if (input.GetKey(engine::Key::Q)) {
        if (unit.type == UnitType::MINER) unit.Attack();
        else if (auto* caster = dynamic_cast<Druid*>(&unit)) caster->CastSummon();
        else unit.Block();
    }
    if (input.GetKey(engine::Key::SPACE)) {
        auto* miner = dynamic_cast<Miner*>(&unit);
        ::Mine* mine = miner ? CurrentMine(unit) : nullptr;
        // Space mines only when the miner's AI has a current mine; otherwise the miner attacks,
        // like other units.
        if (mine) miner->MineGold(mine);
        else unit.Attack();
    }
    if (input.GetKey(engine::Key::F) && unit.type == UnitType::BERSERKER)
        if (auto* sword = dynamic_cast<Berserker*>(&unit)) sword->JumpAttack();
}

// ---- the frame: actions and the joystick ----

void Controls::Update() {
    if (engine::Time::timeScale() == 0) return;
    Unit* unit = LivingSelectedUnit();
    if (!unit) return;
    UpdateCooldowns(*unit);
    if (!HasTouchScreen()) {
        ShowKeys();
        if (attackButton) attackButton->keyHeld = Input().GetKey(engine::Key::SPACE);
        if (blockButton) blockButton->keyHeld = Input().GetKey(engine::Key::Q);
        ActOnPointerButtons(*unit);
        return;
    }
    isTouchingJoystick = false;
    for (const engine::Touch& touch : Input().Touches()) {
        // Runs before ActOnButtons so the leap is asked for ahead of the plain attack on the same
        // press. A recognised gesture clears its times, so a second finger in this frame does not
        // repeat it.
        if (unit->type == UnitType::BERSERKER && IsFireBall())
            if (auto* sword = dynamic_cast<Berserker*>(unit)) sword->JumpAttack();
        // Stands ahead of the ground test, because a finger on a button is usually off the
        // joystick ground and would be skipped by the continue.
        ActOnButtons(*unit);
        if (!IsOnJoystickGround(touch.position)) continue;
        if (touch.phase == engine::TouchPhase::BEGAN) joystickCurrentTouchOrigin = touch.position;
        MoveKnobTo(touch.position);
        // Uses the knob's place after MoveKnobTo, so the gesture is measured from the joystick's
        // rest position and not from where the finger landed.
        if (joystick) DetectJoystickPositions(joystick->anchoredPosition - joystickOrigin);
        isTouchingJoystick = true;
    }
    if (UserInterface::instance) UserInterface::instance->isJoystickTouch = isTouchingJoystick;
}

void Controls::ActOnButtons(Unit& unit) {
    // The primary action wins when both buttons are down.
    if (primaryButtonIsDown) unit.Attack();
    else if (secondaryButtonIsDown) SecondaryAction(unit);
}

// Without a touch screen the keys act in the fixed step; a click on a button acts as a finger would.
void Controls::ActOnPointerButtons(Unit& unit) {
    const ButtonRoles held =
        RolesOf(unit, attackButton && attackButton->IsHeldByPointer(), blockButton && blockButton->IsHeldByPointer());
    if (held.primary) unit.Attack();
    else if (held.secondary) SecondaryAction(unit);
}

void Controls::SecondaryAction(Unit& unit) {
    if (auto* miner = dynamic_cast<Miner*>(&unit)) {
        // A miner without a current mine does nothing here; it does not fall through to Block.
        if (::Mine* mine = CurrentMine(unit)) miner->MineGold(mine);
    } else if (auto* caster = dynamic_cast<Druid*>(&unit)) {
        caster->CastSummon();
    } else {
        unit.Block();
    }
}

void Controls::UpdateCooldowns(const Unit& unit) {
    const auto* caster = dynamic_cast<const Druid*>(&unit);
    if (!caster) return;
    // The image shows the rest of the fraction: a cooldown of 0.25 fills it to 0.75. For units
    // other than the caster the images are left alone.
    if (primaryCooldown) primaryCooldown->fillAmount = 1 - caster->StunCooldown();
    if (secondaryCooldown) secondaryCooldown->fillAmount = 1 - caster->SummonCooldown();
}

void Controls::ShowKeys() {
    const engine::Vec2 keys = KeyboardDirection();
    const bool steering = keys != engine::Vec2{};
    if (steering && joystick)
        joystick->anchoredPosition = engine::mathf::Lerp(joystick->anchoredPosition,
                                                         joystickOrigin + keys * JOYSTICK_RADIUS, KEYBOARD_KNOB_RATE);
    // Without a direction key the knob stays where it is and only the flag is cleared.
    if (UserInterface::instance) UserInterface::instance->isJoystickTouch = steering;
}

void Controls::MoveKnobTo(engine::Vec2 screen) {
    engine::Vec2 under;
    if (!joystick || !AnchoredPositionAt(*joystick, screen, under)) return;
    engine::Vec2 offset = under - joystickOrigin;
    // Beyond the radius the knob stops at the rim but keeps pointing at the finger.
    if (offset.Length() > JOYSTICK_RADIUS) offset = offset.Normalized() * JOYSTICK_RADIUS;
    joystick->anchoredPosition = joystickOrigin + offset;
}

// Gives false and leaves position untouched when there is no parent or the point cannot be
// converted. For a parent area from x = -400 with width 800 and both anchors at 0, the anchor
// point is -400, so a local x of -300 becomes 100.
bool Controls::AnchoredPositionAt(const engine::RectTransform& element, engine::Vec2 screen, engine::Vec2& position) {
    const engine::RectTransform* parent = element.ParentRect();
    engine::Vec2 local;
    if (!parent || !parent->ScreenToLocal(screen, local)) return false;
    // Anchored positions count from the anchor point, the anchor box's point at the pivot's fractions.
    const engine::Rect area = parent->rect();
    const engine::Vec2 min{area.x + area.width * element.anchorMin.x, area.y + area.height * element.anchorMin.y};
    const engine::Vec2 max{area.x + area.width * element.anchorMax.x, area.y + area.height * element.anchorMax.y};
    position = local - (min + engine::Vec2{(max.x - min.x) * element.pivot.x, (max.y - min.y) * element.pivot.y});
    return true;
}

void Controls::MoveKnobTowardsOrigin(float fraction) {
    if (joystick) joystick->anchoredPosition = engine::mathf::Lerp(joystick->anchoredPosition, joystickOrigin, fraction);
}

// ---- the jump-attack gesture ----

void Controls::DetectJoystickPositions(engine::Vec2 direction) {
    const float a = std::atan2(direction.y, direction.x) * engine::mathf::RAD_TO_DEG;
    const float now = Now();
    if (Near(a, -90)) return;
    if (Near(a, -45)) lastJoystickDownRightTime = now;
    else if (Near(a, -135)) lastJoystickDownLeftTime = now;
    else if (Near(a, -180) || Near(a, 180)) lastJoystickLeftTime = now;
    else if (!Near(a, 15) && Near(a, 0) && !Near(a, 45)) lastJoystickRightTime = now;
}

// Needs the primary button down and a diagonal followed by the side it leans to. With down-right
// at 10.0 s, right at 10.2 s and a check at 10.3 s, the order holds and 0.3 s is compared with
// FIREBALL_SECONDS.
bool Controls::IsFireBall() {
    if (!primaryButtonIsDown) return false;
    const float now = Now();
    if (lastJoystickDownRightTime < lastJoystickRightTime && now - lastJoystickDownRightTime < FIREBALL_SECONDS) {
        // With both times at 0 the strict comparison fails, so one gesture gives one leap until
        // the knob makes the motion again.
        lastJoystickDownRightTime = lastJoystickRightTime = 0;
        return true;
    }
    if (lastJoystickDownLeftTime < lastJoystickLeftTime && now - lastJoystickDownLeftTime < FIREBALL_SECONDS) {
        lastJoystickDownLeftTime = lastJoystickLeftTime = 0;
        return true;
    }
    return false;
}
