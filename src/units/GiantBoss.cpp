/*
 * Holds the boss's body at its set size before each unit step, and replaces the inherited kill
 * with a sequence of its own. Kill takes the boss out of its team, disables this component, the
 * bar and the collider, then plays a death animation on track 0.
 */
#include "units/GiantBoss.h"

#include <cmath>

#include "app/core/SoundManager.h"
#include "battle/HealthBar.h"
#include "battle/Team.h"
#include "platform/physics/Collider2D.h"
#include "platform/scene/SkeletonAnimation.h"

void GiantBoss::Update() {
    if (skeletonAnimation) {
        engine::Vec3& scale = skeletonAnimation->transform().localScale;
        // Keeps the current facing and takes only the size from skeletonScale: x of -2 with a set
        // size of 3 becomes -3.
        const float facing = scale.x < 0 ? -1.0f : 1.0f;
        scale = {facing * std::fabs(skeletonScale.x), skeletonScale.y, skeletonScale.z};
    }
    Unit::Update();
}

void GiantBoss::Kill(bool isHeadShot, int dir, bool /*isSpearHeadShot*/) {
    team->RemoveUnit(this);
    SetEnabled(false);
    if (healthBar) healthBar->gameObject().SetActive(false);
    if (collider2d) collider2d->SetEnabled(false);
    if (skeletonAnimation) skeletonAnimation->state().ClearTrack(1);
    SetSkeletonTimeScale(1);
    SetBodyDrag(staticDrag);
    SoundManager::PlayRandomSound(deathSound, transform().position(), 1.5f, false, 128, SoundManager::MIXER_GROUP::DEFAULT);
    PlayBossDeath(isHeadShot, dir);
}

void GiantBoss::PlayBossDeath(bool isHeadShot, int dir) {
    // Without headshot animations a headshot falls back to the ordinary deaths; with neither list
    // filled, nothing is played.
    if (isHeadShot && !headShotDeathAnimations.empty()) {
        const bool fromBehind = (dir == 1) != IsMirrored();
        PlayAnimation(fromBehind ? headShotFrontDeathAnimation : RandomEntry(headShotDeathAnimations), false, 1, 0);
    } else if (!deathAnimations.empty()) {
        PlayAnimation(RandomEntry(deathAnimations), false, 1, 0);
    }
}
