#pragma once
// The game's one projectile: archers' arrows, thrown spears and the arrow volley. It flies
// under gravity, hurts the first enemy it meets near its own ground line (a head hit when it
// strikes the top of the body), and then sticks in what it hit or in the ground for a while
// before it goes back to its pool. A castle archer's arrow carries a fire trail.
#include "battle/StuckProjectile.h"
#include "platform/Component.h"
#include "platform/ContentReader.h"
#include "platform/GameObject.h"
#include "platform/Math.h"

namespace engine {
class Collider2D;
class Rigidbody2D;
}  // namespace engine
class Team;
class Unit;

class Arrow : public engine::ComponentOf<Arrow>, public StuckProjectile {
public:
    static constexpr float DAMAGE_REDUCTION_TO_STATUE = 0.3f;
    // A hit on the upper part of the body, as a fraction of its height, is a head hit.
    static constexpr float HEAD_FRACTION = 0.45f;
    static constexpr float GROUND_STICK_SECONDS = 6;
    static constexpr float UNIT_STICK_SECONDS = 0.3f;
    static constexpr const char* LAUNCH_BONE = "minerarm4";

    float launchY = 0;
    float damage = 0;
    Team* team = nullptr;
    bool hasStopped = false;
    Unit* inflictor = nullptr;
    float projectileSpeed = 15;
    bool hasEffect = false;
    engine::GameObject* ArrowEffect = nullptr;
    // The arrow's scale as copied from its template (taken on waking, before any shot), which
    // every shot multiplies by depth.
    engine::Vec3 templateScale{1, 1, 1};
    bool doesStickIn = true;
    bool causesHeadShotAnimation = true;
    int poisonAmount = 0;
    bool hasReducedDamageToStatue = false;

    // Where a shooter's projectile leaves it: its forearm bone, in the world.
    static engine::Vec3 LaunchPoint(const Unit& shooter);

    void Describe(engine::Fields& f) override;

    void Init(engine::Vec2 arrowVector, float drawPower, Unit* inflictor);
    // Sets the arrow burning: an "ArrowFlame" rides on it until it stops (castle archers' arrows,
    // some of a volley's).
    void Ignite();
    void StopProjectile(engine::Transform* stuckInto, Unit* unit, bool shouldStick);
    void SetInActive() override;
    void UpdateRotation();

    void Awake() override;
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

private:
    void PutOutFire();
    engine::Routine SwitchOffAfter(float seconds);

    engine::Rigidbody2D* body = nullptr;
    engine::Collider2D* collider = nullptr;
    engine::RoutineHandle pendingSwitchOff{};
};
