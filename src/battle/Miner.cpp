/*
 * Runs a miner's economy: swings at a mine fill the bag, and coming close to the team's wall
 * empties it into the team's totals. Init derives the live bag size and mining rate from the
 * design numbers, while a gold rush is applied on top whenever capacity or swing speed is worked
 * out. MineGold starts the swing and remembers the mine, Mine takes the gold for a hit, and
 * FixedUpdate makes the delivery and keeps the indicators current.
 */
#include "battle/Miner.h"

#include <algorithm>
#include <cmath>

#include "app/core/SoundManager.h"
#include "battle/Game.h"
#include "battle/IncomeText.h"
#include "battle/Mine.h"
#include "battle/MinerAi.h"
#include "battle/RuleHelpers.h"
#include "battle/Team.h"
#include "campaign/core/CampaignData.h"
#include "platform/Fields.h"
#include "platform/Time.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/scene/SkeletonAnimation.h"

std::function<Miner::GoldRush(const Spell&)> Miner::ReadGoldRush;

namespace {

// Skips the call when nothing would change, since FixedUpdate asks on every step. A missing object
// is accepted.
void Show(engine::GameObject* object, bool visible) {
    if (object && object->activeSelf() != visible) object->SetActive(visible);
}

}  // namespace

void Miner::Describe(engine::Fields& f) {
    Unit::Describe(f);
    f.number("amountMinedPerHit", amountMinedPerHit, {0, 10000});
    // The bag and rate are read into the design numbers, so Init can rescale the live ones without
    // losing the starting values.
    f.number("bagSize", minerDesign.bagSize, {0, 100000});
    f.number("miningRate", minerDesign.miningRate, {0, 100});
    f.number("userControlledMiningMultiplier", userControlledMiningMultiplier, {0, 100});
    f.number("minerBagUpgradePercentagePerLevel", minerBagUpgradePercentagePerLevel, {0, 10});
    f.number("minerMiningRateUpgradePercentagePerLevel", minerMiningRateUpgradePercentagePerLevel, {0, 10});
    f.texts("mineAnimations", mineAnimations.Edit());
    f.child("hustleParticleEffect", hustleParticleEffect);
    f.child("goldCollectedBar", goldCollectedBar);
    f.reference("targetMine", targetMine);
}

void Miner::ReadContent(const engine::ContentReader& reader) {
    Unit::ReadContent(reader);
    bagSize = minerDesign.bagSize;
    miningRate = minerDesign.miningRate;
}

// ---- joining a team ----

void Miner::Init(Team* newTeam) {
    // Starts again from the design numbers, so a repeated Init does not scale values that are
    // already scaled.
    bagSize = minerDesign.bagSize;
    miningRate = minerDesign.miningRate;
    Unit::Init(newTeam);
    ai.reset(std::make_unique<MinerAi>(this));
    if (team->IsFriendly()) {
        const auto bagLevel = static_cast<float>(CampaignData::GetUpgradeLevel("miner_bag"));
        const auto pickLevel = static_cast<float>(CampaignData::GetUpgradeLevel("miner_pickaxe"));
        // Growth is linear in the level: a bag of 100 with 0.2 per level at level 2 gives 0.2 *
        // 100 * 2 + 100 = 140.
        bagSize = static_cast<int>(std::floor(minerBagUpgradePercentagePerLevel * static_cast<float>(bagSize) * bagLevel +
                                              static_cast<float>(bagSize)));
        miningRate += miningRate * minerMiningRateUpgradePercentagePerLevel * pickLevel;
    } else if (Level::instance) {
        for (const Level::UnitOverrides& overrides : Level::instance->enemyTeam.customUnits) {
            if (overrides.unit != UnitType::MINER) continue;
            // The loop does not stop at the first match, so several MINER entries multiply:
            // factors 1.5 and 0.5 turn a bag of 100 into 150 and then 75.
            bagSize = static_cast<int>(overrides.minerBagSizeMultiplier * static_cast<float>(bagSize));
            // The whole-number part, as the designers tuned it; a positive rate never drops to
            // a standstill, though.
            const float rate = miningRate * overrides.minerMiningRateMultiplier;
            // 2.9 becomes 2 and 0.4 becomes 1, while 0 stays 0.
            miningRate = rate > 0 ? std::max(1.0f, std::trunc(rate)) : 0;
        }
    }
    Show(goldCollectedBar, false);
    goldInBag = 0;
    targetMine = nullptr;
}

// ---- the bag ----

std::optional<Miner::GoldRush> Miner::ActiveGoldRush() const {
    if (!team || !team->IsSpellActive(ShopData::Item::MINER_GOLD_RUSH)) return std::nullopt;
    const Spell* power = team->GetSpell(ShopData::Item::MINER_GOLD_RUSH);
    // A rush whose numbers cannot be read still counts as active with zero bonuses, so the hustle
    // effect shows although speed and capacity stay as they are.
    if (!power || !ReadGoldRush) return GoldRush{};
    return ReadGoldRush(*power);
}

int Miner::BagCapacity() const {
    const std::optional<GoldRush> rush = ActiveGoldRush();
    if (!rush) return bagSize;
    // Rounded down: a bag of 75 with an increase of 0.5 holds 112.
    return static_cast<int>(std::floor(static_cast<float>(bagSize) * (1 + rush->miningBagCapacityIncrease)));
}

// ---- mining ----

engine::Vec2 Miner::SkeletonPosition() const {
    return skeletonAnimation ? skeletonAnimation->transform().position2D() : transform().position2D();
}

float Miner::DistanceWithDepth(const ::Mine* mine) const {
    const engine::Vec2 a = mine->transform().position2D();
    const engine::Vec2 b = SkeletonPosition();
    const float dx = a.x - b.x, dy = a.y - b.y;
    // Depth equals height for both, so the height difference counts twice.
    return std::sqrt(dx * dx + 2 * dy * dy);
}

// A mine 1 across and 1 up is at sqrt(1 + 2) = 1.73 and out of reach, although the plain distance
// is only 1.41.
bool Miner::CanMine(const ::Mine* mine) const { return mine && DistanceWithDepth(mine) <= 1.5f; }

// The last tenth of a swing no longer counts as mining, which lets CanRun release the miner before
// the animation has ended.
bool Miner::IsMining() const {
    const engine::TrackEntry* body = Current(0);
    return body && mineAnimations.Holds(body->GetAnimation()) &&
           body->AnimationTime() < 0.9f * body->AnimationEnd();
}

// MinerAi calls this while the miner stands on its spot. The target is remembered even if the bag
// is full or there is no swing to play. A selected miner keeps its own facing.
void Miner::MineGold(::Mine* mine) {
    if (!mine) return;
    targetMine = mine;
    if (!IsTeamSelected()) FaceDirection(engine::mathf::Sign(mine->transform().position2D().x - X()));
    if (IsBagFull() || mineAnimations.empty()) return;
    const std::string& swing = RandomEntry(mineAnimations);
    float rate = miningRate;
    if (const std::optional<GoldRush> rush = ActiveGoldRush()) rate += miningRate * rush->miningSpeedIncrease;
    // The bonuses multiply: rate 1 with a rush increase of 0.5 and a control multiplier of 1.5
    // gives (1 + 0.5) * 1.5 = 2.25.
    const float speed = rate * (IsTeamSelected() ? userControlledMiningMultiplier : 1);
    engine::TrackEntry* body = Current(0);
    // If the pick is the swing already running, it takes the new speed at once.
    if (body && body->AnimationName() == swing) body->SetTimeScale(speed);
    // IsMining ends at 0.9, so this holds only late in a swing: between 0.85 and 0.9 seconds of
    // one that lasts 1 second.
    if (body && body->AnimationTime() > 0.85f * body->AnimationEnd() && IsMining()) {
        PlayAnimation(swing, false, speed, 0);
        PlayAnimation(swing, false, speed, 0, true);
    } else {
        PlayAnimation(swing, false, speed, 0);
    }
}

// Takes the gold of one hit from the mine nearest to the figure now, which need not be the one
// given to MineGold. On a tie the target wins, as only a strictly smaller distance replaces it.
void Miner::Mine() {
    if (!targetMine || !Game::instance) return;
    ::Mine* nearest = targetMine;
    float nearestDistance = DistanceWithDepth(nearest);
    for (::Mine* mine : Game::instance->mines) {
        const float distance = DistanceWithDepth(mine);
        if (distance < nearestDistance) {
            nearest = mine;
            nearestDistance = distance;
        }
    }
    if (!CanMine(nearest)) return;
    SoundManager::PlayRandomSound("Mine", transform().position(), 0.3f, true, 200, SoundManager::MIXER_GROUP::DUCK3);
    // With 90 of 100 in the bag, a hit of 25 asks for just 10. The bag grows by what the mine
    // returns.
    goldInBag += nearest->ExtractGold(std::min(amountMinedPerHit, BagCapacity() - goldInBag));
}

void Miner::DropOffGold() {
    const engine::Vec3 at = transform().position();
    Game::instance->SpawnEffect("Gold Drop Off", 0, at + engine::Vec3(0, 0.5f, 0), "Stage");
    team->gold += goldInBag;
    team->goldMined += goldInBag;
    SoundManager::PlayRandomSound("purchase", at, 0.4f, true, 200, SoundManager::MIXER_GROUP::DUCK3);
    if (team->IsFriendly()) {
        engine::Vec3 textAt = at;
        if (boxCollider2d) {
            const engine::Bounds box = boxCollider2d->bounds();
            textAt = {box.center.x, box.center.y + box.extents().y / 1.8f, at.z};
        }
        IncomeText::Show("GoldIncome", textAt, "+" + std::to_string(goldInBag));
    }
    // Cleared last, because the totals and the income text read it.
    goldInBag = 0;
}

// ---- the steps ----

void Miner::FixedUpdate() {
    Unit::FixedUpdate();
    if (!team || IsDead()) return;
    const float y = Y();
    Show(hustleParticleEffect, ActiveGoldRush().has_value());
    if (hustleParticleEffect) Game::SetRenderLayer(*hustleParticleEffect, y);
    const bool gauge = IsTeamSelected();
    Show(goldCollectedBar, gauge);
    if (gauge && goldCollectedBar) {
        // The lower bound of 1 avoids dividing by zero, as the field range allows a bag size of 0.
        // 25 of 100 gives 0.25.
        goldBarFill = static_cast<float>(goldInBag) / static_cast<float>(std::max(1, BagCapacity()));
        Game::SetRenderLayer(*goldCollectedBar, y);
    }
    const float wallX = team->wall->transform().position2D().x;
    // Only the horizontal distance counts, and a part-filled bag is enough.
    if (goldInBag > 0 && std::fabs(X() - wallX) < 1) DropOffGold();
}

// Time since the last run command picks the drag: running below 0.1 seconds, stopping up to 1
// second, static after that.
void Miner::UpdateDrag() {
    float drag;
    if (Now() - lastRunCommand < 0.1f) {
        if (blockingDrag != 0 && IsBlocking()) drag = blockingDrag;
        else drag = runningDrag * (IsTeamSelected() ? 0.75f : 1.0f);
    } else {
        drag = Now() - lastRunCommand > 1 ? staticDrag : stoppingDrag;
    }
    SetBodyDrag(drag);
}

bool Miner::CanRun() const {
    if (IsStunned() || IsDead()) return false;
    if (!skeletonAnimation || !Current(0)) return true;
    if (IsAttacking(false)) return false;
    if (!IsMining()) return true;
    // A swing holds the miner in place unless its team garrisons and the user has not selected it.
    return team && team->stance == Team::Stance::GARRISON && !IsSelectedByUser();
}

void Miner::Kill(bool isHeadShot, int dir, bool isSpearHeadShot) {
    Unit::Kill(isHeadShot, dir, isSpearHeadShot);
    // FixedUpdate returns early for a dead miner, so it would not hide these any more.
    Show(goldCollectedBar, false);
    Show(hustleParticleEffect, false);
}
