/*
 * Lets the player take control of a friendly unit by tapping it and release it with a double tap,
 * while the camera and a star follow the choice. Update records finger presses, reads taps while
 * nothing is selected and moves the stars; LateUpdate moves the camera; FixedUpdate shows the
 * unit's controls or drops a unit that has died. They share selectedUnit, which is changed through
 * SetUnitSelected so that the friendly team's copies stay in step.
 */
#include "battle_ui/UserInterface.h"

#include <cmath>
#include <vector>

#include "app/core/DevMode.h"
#include "battle/Game.h"
#include "battle/HealthBar.h"
#include "battle/Team.h"
#include "battle/Unit.h"
#include "battle_ui/ArcherControls.h"
#include "battle_ui/Hud.h"
#include "platform/Engine.h"
#include "platform/Fields.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/Time.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/scene/CameraComponent.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/UiRaycaster.h"
#include "units/Archer.h"
#include "units/Arrow.h"

UserInterface* UserInterface::instance = nullptr;

namespace {

const engine::Input& Keys() { return engine::Engine::Current().input(); }

float Now() { return static_cast<float>(engine::Time::time()); }

// A cancelled touch is over as well, so its press record is cleared away, but IsTapThisFrame does
// not accept it as a tap.
bool HasEnded(const engine::Touch& touch) {
    return touch.phase == engine::TouchPhase::ENDED || touch.phase == engine::TouchPhase::CANCELED;
}

// A press that goes this far turns into a drag of whatever it pressed.
bool IsPastDragThreshold(engine::Vec2 press, engine::Vec2 now) {
    const engine::EventSystem* events = engine::EventSystem::current();
    const auto threshold =
        static_cast<float>(events ? events->pixelDragThreshold : engine::EventSystem::DEFAULT_DRAG_THRESHOLD);
    // Compares squares to spare the root: with a threshold of 10, a move of (6, 8) gives 100
    // against 100 and already counts as a drag.
    return (now - press).SqrLength() >= threshold * threshold;
}

bool IsSelectable(const Unit& unit) { return unit.type != UnitType::STATUE && !unit.IsDead(); }

bool IsOnBody(const Unit& unit, engine::Vec2 point) {
    // A unit without a collider can still be picked by its feet.
    if (!unit.boxCollider2d) return false;
    const engine::Bounds body = unit.boxCollider2d->bounds();
    return point.x >= body.min().x && point.x <= body.max().x && point.y >= body.min().y && point.y <= body.max().y;
}

// A lower unit stands nearer the viewer and is drawn over the bodies behind it.
Unit* FrontBodyAt(const Team& team, engine::Vec2 point) {
    Unit* front = nullptr;
    for (Unit* unit : team.units)
        if (IsSelectable(*unit) && IsOnBody(*unit, point) && (!front || unit->Y() < front->Y())) front = unit;
    return front;
}

Unit* NearestFeet(const Team& team, engine::Vec2 point) {
    Unit* nearest = nullptr;
    // Starting from the radius makes it the limit too: feet at that distance or beyond are never
    // chosen.
    float nearestDistance = UserInterface::SELECTION_RADIUS;
    for (Unit* unit : team.units) {
        if (!IsSelectable(*unit)) continue;
        const float distance = engine::Vec2::Distance(unit->Position2D(), point);
        if (distance < nearestDistance) {
            nearest = unit;
            nearestDistance = distance;
        }
    }
    return nearest;
}

// The walk starts at the object itself, so an object counts as inside itself.
bool IsInside(const engine::GameObject* object, const engine::GameObject* ancestor) {
    for (const engine::GameObject* o = object; o; o = o->parent())
        if (o == ancestor) return true;
    return false;
}

struct DebugSpawn {
    engine::Key key;
    UnitType type;
};

constexpr DebugSpawn DEBUG_SPAWNS[] = {
    {engine::Key::ALPHA1, UnitType::BERSERKER}, {engine::Key::ALPHA2, UnitType::ARCHER},
    {engine::Key::ALPHA3, UnitType::VALKYRIE},  {engine::Key::ALPHA4, UnitType::DRUID},
    {engine::Key::ALPHA5, UnitType::GIANT},     {engine::Key::ALPHA6, UnitType::GIANT_BOSS},
};

// Must hold every key HandleDebugKey answers to. DebugControls waits for the release of these keys
// only, so a key left out would act again on every fixed step while held.
constexpr engine::Key DEBUG_KEYS[] = {
    engine::Key::ALPHA1, engine::Key::ALPHA2, engine::Key::ALPHA3, engine::Key::ALPHA4, engine::Key::ALPHA5,
    engine::Key::ALPHA6, engine::Key::G,      engine::Key::U,      engine::Key::I,      engine::Key::O,
    engine::Key::K,      engine::Key::L,      engine::Key::N,
};

void KillEverythingButTheStatue(Team& team) {
    // Killing takes units out of the list being walked.
    const std::vector<Unit*> units = team.units;
    for (Unit* unit : units)
        if (unit->type != UnitType::STATUE && !unit->IsDead()) unit->Kill(false, team.direction, false);
    // Queued units already count in the population; they will never come now.
    for (const Team::UnitBuildQueue& queued : team.buildQueue)
        if (const Unit* data = Unit::GetUnitData(queued.type)) team.population -= data->population;
    // The counts per type go together with the queue, after the loop above has used its entries to
    // give back their population.
    team.buildQueue.clear();
    team.numberOfUnitsInBuildQueues.clear();
}

}  // namespace

void UserInterface::Describe(engine::Fields& f) { f.reference("selectedUnit", selectedUnit); }

// Until Start has run, other code finds no instance here, or an earlier one.
void UserInterface::Start() { instance = this; }

void UserInterface::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void UserInterface::SetUnitSelected(Unit* unit) {
    // Set before the check below, so the choice or its clearing holds even when there is no battle
    // or friendly team to tell.
    selectedUnit = unit;
    if (!Game::instance || !Game::instance->friendlyTeam) return;
    Game::instance->friendlyTeam->SetUnitSelected(unit);
    Game::instance->friendlyTeam->userControlledUnit = unit;
}

void UserInterface::TakeUnit(Unit& unit) {
    SetUnitSelected(&unit);
    // Called last, so whatever the unit does in response finds itself already selected.
    unit.SelectedUnit();
}

void UserInterface::DeselectUnit() { SetUnitSelected(nullptr); }

// ---- the frame ----

void UserInterface::Update() {
    TrackPresses();
    const Game* game = Game::instance;
    if (engine::Time::timeScale() == 0 || !game || !game->friendlyTeam) return;
    // Winning releases the unit before the next test, so its controls are hidden in this same
    // frame.
    if (game->winningTeam && selectedUnit) SetUnitSelected(nullptr);
    if (!selectedUnit) UnitNotSelectedControlUpdates();
    ReturnKnob();
    UpdateStar(game->star, game->friendlyTeam);
    UpdateStar(game->enemyStar, game->enemyTeam);
}

void UserInterface::LateUpdate() {
    if (engine::Time::timeScale() != 0) UpdateCamera();
}

void UserInterface::ReturnKnob() {
    Controls* panel = Hud::instance ? Hud::instance->currentControls : nullptr;
    // The knob drifts back only while no finger holds the joystick and its panel is visible.
    if (!isJoystickTouch && panel && panel->gameObject().activeInHierarchy()) panel->MoveKnobTowardsOrigin(KNOB_RETURN_RATE);
}

// Every frame, paused or not and whatever is selected, so each press is known from its start
// (a touch seen first as it ends began this frame: its delta runs from the press).
void UserInterface::TrackPresses() {
    // Records of lifted fingers last until the next frame, because the tap is judged in the frame
    // of the release and still needs to know whether the finger dragged.
    std::erase_if(presses, [](const auto& entry) { return entry.second.ended; });
    for (const engine::Touch& touch : Keys().Touches()) {
        // A touch first seen at (110, 50) with a delta of (30, 0) was pressed at (80, 50).
        const FingerPress fresh{touch.position - touch.deltaPosition};
        FingerPress& press = presses.try_emplace(touch.fingerId, fresh).first->second;
        // A finger id can be used again; a new touch must not inherit the old press point or its
        // drag.
        if (touch.phase == engine::TouchPhase::BEGAN) press = fresh;
        // Once set it stays set, so a finger that wanders off and comes back to its press point is
        // still no tap.
        press.dragged = press.dragged || IsPastDragThreshold(press.at, touch.position);
        press.ended = HasEnded(touch);
    }
}

bool UserInterface::HasDragged(const engine::Touch& touch) const {
    const auto press = presses.find(touch.fingerId);
    return press != presses.end() && press->second.dragged;
}

void UserInterface::UnitNotSelectedControlUpdates() {
    if (Hud::instance) Hud::instance->HideUnitControls();
    if (selectedUnit) return;
    // Selecting plays effects and sounds; the input model stays as it was for this frame.
    const std::vector<engine::Touch> touches = Keys().Touches();
    for (const engine::Touch& touch : touches) {
        WatchTouch(touch);
        // Cleared after WatchTouch, so the release that ends a swipe is still judged as part of it
        // and the next touch starts anew.
        if (touch.phase == engine::TouchPhase::BEGAN || HasEnded(touch)) isScreenMoveSwipe = false;
    }
}

// Decides whether the touch is on the field and whether it drags it; a tap selects as it ends.
void UserInterface::WatchTouch(const engine::Touch& touch) {
    // A touch that begins on a button stays off the field until another one begins there, even if
    // the finger slides away. Disabled camera movement clears the flag as well, so a touch under
    // way does not count again when movement returns.
    if (!isCameraMovementEnabled || (touch.phase == engine::TouchPhase::BEGAN && WasJustADamnedButton(touch))) {
        isNonUiTouch = false;
        return;
    }
    if (touch.phase == engine::TouchPhase::BEGAN) isNonUiTouch = true;
    // Speed catches a quick flick that is still short; distance catches a slow drag.
    if (IsFlick(touch) || HasDragged(touch)) isScreenMoveSwipe = true;
    if (isNonUiTouch && !isScreenMoveSwipe && !selectedUnit && IsTapThisFrame()) CheckForTouchOnUnit();
}

bool UserInterface::IsFlick(const engine::Touch& touch) {
    // Speed is measured in real time, so slowed game time does not change what counts as a flick.
    // The test below also keeps a zero step out of the division.
    const float step = engine::Time::unscaledDeltaTime();
    if (engine::Time::deltaTime() == 0 || step <= 0 || touch.deltaPosition == engine::Vec2{}) return false;
    // Only sideways movement counts: 20 pixels at 0.01 units per pixel in 0.02 seconds make 10
    // units per second. Update has already made sure that there is a game.
    const float movement = touch.deltaPosition.x * Game::instance->pixelsToUnits;
    return std::fabs(movement / step) > SWIPE_SPEED;
}

// The release of the first touch; without a touch screen the mouse's left button is that touch.
bool UserInterface::IsTapThisFrame() {
    const engine::Input& input = Keys();
    return input.TouchCount() > 0 && input.GetTouch(0).phase == engine::TouchPhase::ENDED;
}

bool UserInterface::WasJustADamnedButton(const engine::Touch& touch) {
    const std::vector<engine::RaycastHit> hits =
        engine::UiRaycaster::RaycastAll(engine::Engine::Current().world(), touch.position);
    // Nothing hit means the bare field.
    if (hits.empty()) return false;
    const engine::ScrollRect* field = Game::instance ? Game::instance->backgroundScrollRect : nullptr;
    // The first hit decides. The field's own scroll view is an interface element too, so hits
    // inside it are let through; without a known field, every hit counts as a button.
    return !field || !IsInside(hits.front().gameObject, &field->gameObject());
}

void UserInterface::CheckForTouchOnUnit() {
    const Game* game = Game::instance;
    // Both WatchTouch and the double tap lead here, so the conditions are tested again for either
    // path.
    if (!isUnitSelectionEnabled || selectedUnit || !IsTapThisFrame() || !game || !game->mainCamera) return;
    const engine::Vec2 point = game->mainCamera->ScreenToWorld(Keys().GetTouch(0).position);
    Unit* unit = UnitAt(*game->friendlyTeam, point);
    if (unit) TakeUnit(*unit);
}

Unit* UserInterface::UnitAt(const Team& team, engine::Vec2 point) {
    // A body under the finger wins over closer feet; the feet only help a tap that missed every
    // body.
    if (Unit* body = FrontBodyAt(team, point)) return body;
    return NearestFeet(team, point);
}

void UserInterface::PointerUpOnScrollView(const engine::PointerEventData& event) {
    // The scroll view lies behind the panels' own grounds too: what a panel reads is no tap.
    const Controls* panel = Hud::instance ? Hud::instance->currentControls : nullptr;
    // Leaves before the time is stored, so letting go of a control can't become half of a double
    // tap.
    if (selectedUnit && panel && panel->UsesPointer(event)) return;
    const float now = Now();
    if (selectedUnit && now - lastTapTime < DOUBLE_TAP_SECONDS) {
        DeselectUnit();
        // The selection is already cleared, so a double tap on another unit passes control
        // straight to it. A release that ends a drag only deselects.
        if (!event.dragging && !IsPastDragThreshold(event.pressPosition, event.position)) CheckForTouchOnUnit();
    }
    // Stored without a selection too, so the tap that picked a unit can be the first of a pair.
    lastTapTime = now;
}

// ---- after all updates ----

void UserInterface::UpdateCamera() {
    Game* game = Game::instance;
    if (!selectedUnit || !game) return;
    // The cast gives null when the controls are absent or of another kind, and the camera then
    // stays with the unit.
    const auto* archer = Hud::instance ? dynamic_cast<const ArcherControls*>(Hud::instance->archerControls) : nullptr;
    const Arrow* arrow = archer ? archer->ArrowToFollow() : nullptr;
    float target = selectedUnit->X();
    // An arrow in flight takes the camera over entirely; the look-ahead applies only to an archer
    // that faces its team's direction.
    if (arrow) target = arrow->transform().position().x;
    else if (dynamic_cast<const Archer*>(selectedUnit) &&
             selectedUnit->directionFacing == static_cast<float>(game->friendlyTeam->direction))
        target += ARCHER_LOOK_AHEAD;
    const float cameraX = Game::CameraPosition().x;
    // Asks for a part of the remaining way: at a rate of 0.1, a camera at 10 with its target at 20
    // is sent to 11, so it slows down as it arrives.
    game->SetCameraPosition(cameraX + CAMERA_FOLLOW_RATE * (target - cameraX), CAMERA_FOLLOW_LERP);
}

void UserInterface::UpdateStar(engine::GameObject* star, const Team* team) {
    if (!star) return;
    // Asks the team and not selectedUnit, so the same code serves the enemy's star.
    const Unit* unit = team ? team->UnitSelected() : nullptr;
    if (!unit) {
        star->SetActive(false);
        // Parked here, the star starts its next glide from this point.
        star->transform().SetPosition({0, 10, 0});
        return;
    }
    star->SetActive(true);
    const engine::Vec3 anchor = unit->healthBar ? unit->healthBar->transform().position() + engine::Vec3{0, HEALTH_BAR_STAR_RAISE}
                                                : unit->transform().position() + engine::Vec3{0, BODY_STAR_RAISE};
    // Halves the gap on every update: from (0, 10) to an anchor at (8, 2) it passes (4, 6) and
    // then (6, 4).
    const engine::Vec2 at = engine::mathf::Lerp(star->transform().position().xy(), anchor.xy(), 0.5f);
    star->transform().SetPosition({at, 0});
    // Sorted by the unit's height on the field, so the star is layered along with its unit.
    Game::SetRenderLayer(*star, unit->Y());
}

// ---- the fixed step ----

void UserInterface::FixedUpdate() {
    if (!Game::instance || !Game::instance->friendlyTeam) return;
    if (Hud::instance && Hud::instance->selectedUnit) Hud::instance->selectedUnit->SetActive(selectedUnit != nullptr);
    if (selectedUnit) UnitSelectedControlUpdates();
    else UnitNotSelectedControlFixedUpdates();
}

void UserInterface::UnitSelectedControlUpdates() {
    // Tested on each fixed step before the controls are shown, so a unit that died or was switched
    // off loses the selection instead of getting its panel back.
    if (!selectedUnit->gameObject().activeInHierarchy() || selectedUnit->IsDead()) {
        SetUnitSelected(nullptr);
        return;
    }
    if (Hud::instance) Hud::instance->ActivateUnitControls(selectedUnit->type);
}

void UserInterface::UnitNotSelectedControlFixedUpdates() { DebugControls(); }

// FixedUpdate comes here only while no unit is selected, so the debug keys rest while the player
// controls one.
void UserInterface::DebugControls() {
    if (!DevMode::IsOn()) return;
    const engine::Input& input = Keys();
    // Gives one action per press: holding G adds gold on the first step, and later steps return
    // here until all debug keys are up. The step that sees them released goes on and can take a
    // new key.
    if (debugKeyDown) {
        for (engine::Key key : DEBUG_KEYS)
            if (input.GetKey(key)) return;
        debugKeyDown = false;
    }
    debugKeyDown = HandleDebugKey();
}

// Acts on one key per call, spawn keys first, and returns whether it did; that answer becomes the
// lock in DebugControls.
bool UserInterface::HandleDebugKey() {
    const engine::Input& input = Keys();
    Game& game = *Game::instance;
    Team& friendly = *game.friendlyTeam;
    Team& enemy = *game.enemyTeam;
    for (const DebugSpawn& spawn : DEBUG_SPAWNS) {
        if (!input.GetKey(spawn.key)) continue;
        enemy.BuildUnit(spawn.type, true);
        return true;
    }
    if (input.GetKey(engine::Key::G)) friendly.gold += DEBUG_GOLD;
    else if (input.GetKey(engine::Key::U)) enemy.Attack();
    else if (input.GetKey(engine::Key::I)) enemy.Defend();
    else if (input.GetKey(engine::Key::O)) enemy.Garrison();
    else if (input.GetKey(engine::Key::K)) KillEverythingButTheStatue(friendly);
    else if (input.GetKey(engine::Key::L)) KillEverythingButTheStatue(enemy);
    else if (input.GetKey(engine::Key::N)) game.Win();
    else return false;
    return true;
}
