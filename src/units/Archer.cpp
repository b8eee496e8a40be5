/*
 * Runs an archer's bow, arrow and body animation from a few shared fields: hasReleased, hasShot,
 * drawPower and the two aim angles. Attack starts a draw, repeated DrawBow calls raise drawPower,
 * ReleaseAttack plays the shot, and Hit spawns the arrow once per release. Update handles facing,
 * the body on track 0 and drag, while LateUpdate poses the draw and turns the aim bone. Damage,
 * skin and range-related content differ between ordinary and castle archers through
 * isCastleArcher.
 */
#include "units/Archer.h"

#include <algorithm>
#include <cmath>

#include "app/core/SoundManager.h"
#include "battle/AssetCache.h"
#include "battle/Game.h"
#include "battle/RuleHelpers.h"
#include "battle/Team.h"
#include "campaign/core/CampaignData.h"
#include "economy/core/SkinData.h"
#include "platform/Fields.h"
#include "platform/Random.h"
#include "platform/Time.h"
#include "platform/scene/SkeletonAnimation.h"
#include "units/ArcherAi.h"
#include "units/Arrow.h"

void Archer::Describe(engine::Fields& f) {
    Unit::Describe(f);
    f.number("walkPower", walkPower, {0, 1000});
    f.number("castleArcherAttackDamage", castleArcherAttackDamage, {0, 10000});
    f.number("castleArcherUpgradePercentagePerLevel", castleArcherUpgradePercentagePerLevel, {0, 10});
    f.number("archerDamageUpgradePercentagePerLevel", archerDamageUpgradePercentagePerLevel, {0, 10});
    f.number("range", range, {0.1f, 100});
    f.number("castleArcherRange", castleArcherRange, {0.1f, 100});
    f.texts("castleArcherQuiverUpgrades", castleArcherQuiverUpgrades);
    f.texts("castleArcherBowUpgrades", castleArcherBowUpgrades);
    f.text("drawSound", drawSound);
    f.text("shootSound", shootSound);
}

void Archer::ReadContent(const engine::ContentReader& reader) {
    Unit::ReadContent(reader);
    // Attack, ReleaseAttack, UnDrawBow and UpdateDrawBack pick an entry from this list without
    // checking that there is one, so an empty list is refused at load.
    if (attackAnimations.empty()) throw reader.Error("attackAnimations", "an archer needs an attack animation to draw its bow");
}

void Archer::Init(Team* newTeam) {
    Unit::Init(newTeam);
    ai.reset(std::make_unique<ArcherAi>(this));
    // Init makes every archer an ordinary one, so TurnToCastleArcher has to be called after it.
    isCastleArcher = false;
}

// ---- damage ----

int Archer::GetAttackDamage() const {
    // Campaign upgrade levels count for a friendly team only; other teams shoot with the base
    // damage.
    if (!team->IsFriendly()) return isCastleArcher ? castleArcherAttackDamage : static_cast<int>(std::floor(attackDamage));
    return AttackDamageAtLevel(CampaignData::GetUpgradeLevel(isCastleArcher ? "castle_archer" : "ossilar_arrow"));
}

// The gain is linear in the level and the result is rounded down: damage 10 with a gain of 0.25 at
// level 3 is 10 + 7.5, which gives 17.
int Archer::AttackDamageAtLevel(int upgradeLevel) const {
    const float d = isCastleArcher ? static_cast<float>(castleArcherAttackDamage) : attackDamage;
    const float gain = isCastleArcher ? castleArcherUpgradePercentagePerLevel : archerDamageUpgradePercentagePerLevel;
    return static_cast<int>(std::floor(d + d * gain * static_cast<float>(upgradeLevel)));
}

// ---- the draw ----

bool Archer::IsAttacking(bool /*checkIfCloseToFinishing*/) const {
    // The animation on track 1 is the only record of an attack in progress. When the queued hold
    // animation takes over, this turns false and a new draw may begin.
    const engine::TrackEntry* bow = Current(1);
    return bow && attackAnimations.Holds(bow->GetAnimation());
}

bool Archer::IsDrawingBowBack() const { return IsAttacking(false) && !hasReleased; }

bool Archer::IsReloading() const { return IsAttacking(false) && hasReleased; }

// Both angles are in degrees, so the aim counts as settled within 3 degrees of its target.
bool Archer::IsAimed() const { return std::fabs(targetAim - currentAim) < 3; }

void Archer::Attack() {
    if (IsAttacking(false) || IsStunned() || IsDead() || !skeletonAnimation) return;
    SoundManager::PlayRandomSound(drawSound, transform().position(), 1, true, 200, SoundManager::MIXER_GROUP::DUCK2);
    hasReleased = false;
    hasShot = false;
    engine::TrackEntry* draw = skeletonAnimation->state().SetAnimation(1, RandomEntry(attackAnimations), false);
    drawPower = 0;
    // The draw stands still: the draw power alone poses the arms.
    if (draw) draw->SetTimeScale(0);
}

void Archer::DrawBow(float power) { MoveDrawTowards(power, 0.2f); }

void Archer::DrawBowGradually(float power) { MoveDrawTowards(power, drawPower < 0.5f ? 0.06f : 0.2f); }

// Each call closes a fixed share of the remaining gap, so the draw slows as it nears its goal.
// From 0 towards 1, DrawBowGradually needs 12 calls at 0.06 to pass 0.5 and 18 more at 0.2 to pass
// the 0.99 of IsBowDrawn. With no attack on the track the call starts one instead, and during a
// release it does nothing.
void Archer::MoveDrawTowards(float power, float rate) {
    if (IsDrawingBowBack()) drawPower += (power - drawPower) * rate;
    else if (!IsAttacking(false)) Attack();
}

void Archer::ReleaseAttack() {
    if (hasReleased || !skeletonAnimation) return;
    // A draw below the minimum is lowered without an arrow.
    if (drawPower < MINIMUM_RELEASE_POWER) {
        UnDrawBow();
        return;
    }
    SoundManager::PlayRandomSound(shootSound, transform().position(), 0.5f, true, 200, SoundManager::MIXER_GROUP::DUCK2);
    engine::AnimationState& state = skeletonAnimation->state();
    state.ClearTrack(1);
    const bool quick = IsSelectedByUser() && GetCurrentSkin().hasUserControlledSpeedAndAttackSpeed;
    if (engine::TrackEntry* release = state.SetAnimation(1, RandomEntry(attackAnimations), false)) {
        release->SetTimeScale(quick ? USER_CONTROLLED_ATTACK_SPEED : 1);
        release->SetTrackTime(RELEASE_TRACK_TIME);
    }
    // The hold is queued behind the release; once it plays, IsAttacking is false and the archer
    // can draw again.
    state.AddAnimation(1, HOLD_ANIMATION, true, 0);
    timeReleased = Now();
    hasReleased = true;
    // The direction is fixed here because the arrow leaves later, in Hit, and the archer may have
    // turned by then.
    directionToShootArrow = directionFacing;
}

void Archer::UnDrawBow() {
    // The controller calls this on each step without a shot, so a bow already lowered, or one
    // whose arrow has left, must not restart the animation. A release still waiting for its arrow
    // does pass.
    if (!IsAttacking(false) || (hasReleased && hasShot) || !skeletonAnimation) return;
    engine::AnimationState& state = skeletonAnimation->state();
    if (engine::TrackEntry* lowered = state.SetAnimation(1, RandomEntry(attackAnimations), false))
        lowered->SetTrackTime(UNDRAW_TRACK_TIME);
    state.AddAnimation(1, HOLD_ANIMATION, true, 0);
    hasReleased = true;
    // Marking the shot as done stops a later Hit from spawning an arrow for a bow that was
    // lowered.
    hasShot = true;
    drawPower = 0;
}

void Archer::Hit() {
    // The two flags allow one arrow per release, however often the event arrives.
    if (!hasReleased || hasShot) return;
    SpawnArrow();
    hasShot = true;
}

// ---- the arrow ----

void Archer::SpawnArrow() {
    engine::GameObject* object = AssetCache::GetEffect("Arrow");
    Arrow* arrow = object ? object->GetComponent<Arrow>() : nullptr;
    if (!arrow) return;
    arrow->damage = static_cast<float>(GetAttackDamage());
    arrow->team = team;
    arrow->launchY = Y();
    if (isCastleArcher) arrow->Ignite();
    arrow->transform().SetPosition(Arrow::LaunchPoint(*this));
    // The aim is scattered by up to a tenth: with a random value from 0 to 1, 20 degrees becomes
    // something between 18 and 22.
    const float angle = currentAim * (0.9f + 0.2f * engine::Random::Value()) * engine::mathf::DEG_TO_RAD;
    // The angle is measured as if facing right, so only the horizontal part is mirrored. drawPower
    // still holds the strength at release, since ReleaseAttack leaves it alone.
    arrow->Init({std::cos(angle) * directionToShootArrow, std::sin(angle)}, drawPower, this);
    if (IsSelectedByUser() && Game::instance) Game::instance->shotByPlayer.Invoke(*arrow);
    team->lastProjectileLaunchTime = Now();
}

// ---- the frame ----

void Archer::Update() {
    if (!Game::instance) return;
    if (EndOfGameAnimationUpdate()) {
        ClearBowTrack();
        return;
    }
    if (engine::Time::timeScale() == 0) {
        PhysicsDragAndBounds();
        return;
    }
    if (IsDead() || IsStunned()) ClearBowTrack();
    UpdateHealthBar();
    if (skeletonAnimation) {
        // Facing follows the run direction only while the archer really moves on a recent order.
        // During a draw it stays put, so walking backwards does not turn the bow away.
        if (Velocity().Length() > 0.2f && Now() - lastRunCommand < 0.5f && !IsDrawingBowBack())
            directionFacing = intendedRunDirection;
        skeletonAnimation->transform().localScale = skeletonScale * Game::BattlefieldScale(Y());
        SetMirrored(directionFacing == -1);
        Game::SetRenderLayer(skeletonAnimation->gameObject(), Y());
        if (CanRun()) UpdateBodyTrack();
        if (!Current(0)) PlayStandLoop();
    }
    PhysicsDragAndBounds();
    ApplyLifeSteal();
}

// Starting needs a speed above 0.15 and stopping one below 0.1, so a speed hovering between them
// does not flip the animation. At 0.12 a running archer keeps running and a standing one keeps
// standing.
void Archer::UpdateBodyTrack() {
    const float speed = Velocity().Length();
    if (IsMoving()) {
        if (speed < 0.1f) PlayStandLoop();
        else PlayMoving(false);
    } else if (speed > 0.15f && Now() - lastRunCommand < 0.5f) {
        PlayMoving(true);
    } else if (!IsInUnitSelectAnimation()) {
        PlayStandLoop();
    }
}

bool Archer::IsMoving() const {
    const engine::TrackEntry* body = Current(0);
    if (!body) return false;
    const std::string& name = body->AnimationName();
    return name == RUN_ANIMATION || name == WALK_ANIMATION || runAnimations.Holds(body->GetAnimation());
}

// Runs while idle or releasing, walks while drawing.
void Archer::PlayMoving(bool fromRandomTime) {
    const char* name = IsDrawingBowBack() ? WALK_ANIMATION : RUN_ANIMATION;
    engine::TrackEntry* entry = PlayAnimation(name, true, GetRunModifier(), 0);
    if (entry && fromRandomTime) entry->SetTrackTime(engine::Random::Value());
}

void Archer::PlayStandLoop() {
    const bool whileBlocking = !standWhileBlockingAnimations.empty() && IsBlocking();
    const AnimationNames& names = whileBlocking ? standWhileBlockingAnimations : standAnimations;
    if (names.empty()) return;
    const engine::TrackEntry* body = Current(0);
    // A stand animation already playing is left alone; otherwise a new random one would be picked
    // every frame.
    if (body && names.Holds(body->GetAnimation())) return;
    PlayAnimation(RandomEntry(names), true, 1, 0);
}

void Archer::ClearBowTrack() {
    if (skeletonAnimation) skeletonAnimation->state().ClearTrack(1);
}

// Falling, stuns and slowing leave an archer's drag alone.
void Archer::UpdateDrag() {
    // The time since the last run order picks the drag: 0.05 s gives running, 0.5 s stopping and
    // 1.5 s static drag.
    const float since = Now() - lastRunCommand;
    SetBodyDrag(since < 0.1f ? runningDrag : since > 1 ? staticDrag : stoppingDrag);
}

void Archer::Run(float x, float y, bool shouldFaceDirection) {
    // Each axis is limited on its own while the bow is drawn: with a walkPower of 64, a push of
    // (100, 20) becomes (64, 20).
    if (IsDrawingBowBack()) {
        x = engine::mathf::Clamp(x, -walkPower, walkPower);
        y = engine::mathf::Clamp(y, -walkPower, walkPower);
    }
    Unit::Run(x, y, shouldFaceDirection);
}

// ---- after every frame: the draw pose and the aim ----

void Archer::LateUpdate() {
    if (!skeletonAnimation) return;
    if (!IsAttacking(false)) PlayAnimation(HOLD_ANIMATION, true, 1, 1);
    else if (IsDrawingBowBack()) UpdateDrawBack();
    UpdateAim();
}

void Archer::UpdateDrawBack() {
    const engine::Animation* draw = skeletonAnimation->skeletonData()->FindAnimation(RandomEntry(attackAnimations));
    if (!draw) return;
    // The power is mapped to a time in the attack animation: a half draw shows the pose at 0.23 s.
    skeletonAnimation->state().SampleWhenRead(skeletonAnimation->skeleton(), *draw, drawPower * DRAW_POSE_SECONDS);
}

void Archer::UpdateAim() {
    if (!skeletonAnimation) return;
    if (IsStunned()) {
        ClearBowTrack();
        return;
    }
    const engine::TrackEntry* bow = Current(1);
    // The aim eases by a tenth per call while drawing or holding and stands still early in a
    // release. Once half a second has passed since the last release, the next line adds a
    // twentieth of what remains: from 0 towards 30 the first call gives 3, then 4.35.
    if (!hasReleased || (bow && bow->AnimationName() == HOLD_ANIMATION)) currentAim += (targetAim - currentAim) * 0.1f;
    if (Now() - timeReleased > 0.5f) currentAim += (targetAim - currentAim) * 0.05f;
    engine::Skeleton& skeleton = skeletonAnimation->skeleton();
    if (engine::Bone* aim = AimBone(skeleton)) aim->OverrideRotation(currentAim);
}

engine::Bone* Archer::AimBone(engine::Skeleton& skeleton) {
    // The index is valid only for the skeleton data it was found in, so a change of data forces a
    // new search. A bone that is not found stays at a negative index and gives null.
    if (aimBoneData != skeleton.SharedData()) {
        aimBoneData = skeleton.SharedData();
        aimBoneIndex = aimBoneData->FindBone(AIM_BONE);
    }
    return aimBoneIndex < 0 ? nullptr : &skeleton.Bones()[static_cast<size_t>(aimBoneIndex)];
}

// ---- castle archers ----

void Archer::TurnToCastleArcher() {
    isCastleArcher = true;
    if (skeletonAnimation) skeletonAnimation->skeleton().SetAttachment(SLOT_HEAD, CASTLE_ARCHER_HEAD);
}

std::optional<Kelvora::Skin::SkinableUnit> Archer::SkinFamily() const {
    if (isCastleArcher) return Kelvora::Skin::SkinableUnit::CASTLE_ARCHER;
    return Unit::SkinFamily();
}

// A castle archer's quiver and bow show the castle upgrade, in the castle archers' skin when the
// player wears one; other archers' looks come with skins.
void Archer::SetSlotsFromCampaignData(engine::Skeleton& skeleton) {
    if (!isCastleArcher) return;
    const int level = CampaignData::GetUpgradeLevel("castle_archer");
    // A level beyond the list leaves the slot as it is, so the lists may be shorter than the
    // number of levels.
    if (level >= 0 && level < static_cast<int>(castleArcherQuiverUpgrades.size()))
        SetSlot(skeleton, SLOT_QUIVER, castleArcherQuiverUpgrades[level]);
    if (level >= 0 && level < static_cast<int>(castleArcherBowUpgrades.size()))
        SetSlot(skeleton, SLOT_WEAPON, castleArcherBowUpgrades[level]);
    SetSlotsForSkinSelect(skeleton, SkinData::GetCurrentSkin(Kelvora::Skin::SkinableUnit::CASTLE_ARCHER), level);
}
