/*
 * Start sums the weights and hooks the animation state's completion event; each completion on
 * track 0 then leads to PlayNext, which draws by weight and sets a new speed. The figure's own
 * first animation plays until it completes, since nothing is drawn before that.
 */
#include "app/visuals/SkeletonAnimationRandomator.h"

#include "app/visuals/CosmeticRandom.h"
#include "platform/Fields.h"
#include "platform/GameObject.h"
#include "platform/scene/SkeletonAnimation.h"
#include "platform/skeleton/AnimationState.h"
#include "platform/skeleton/TrackEntry.h"
#include "platform/ui/RectTransform.h"

void SkeletonAnimationRandomator::WeightedAnimation::Describe(engine::Fields& f) {
    f.text("animation", animation);
    f.number("weight", weight, {0, MAX_WEIGHT});
}

void SkeletonAnimationRandomator::Describe(engine::Fields& f) {
    f.records("animations", animations, MAX_ANIMATIONS);
    figure.Describe(f);
}

void SkeletonAnimationRandomator::Start() {
    totalWeight = 0;
    for (const WeightedAnimation& entry : animations) totalWeight += entry.weight;
    // Without entries or weight the hook is not installed, because Pick's fallback to back() needs
    // a list that is not empty.
    if (!figure.Find(gameObject()) || animations.empty() || totalWeight <= 0) return;
    figure.state().listeners.onComplete = [this](engine::TrackEntry& entry) {
        if (entry.TrackIndex() == 0) PlayNext();
    };
}

const std::string& SkeletonAnimationRandomator::Pick(const std::vector<WeightedAnimation>& animations, float r) {
    float sum = 0;
    for (const WeightedAnimation& entry : animations) {
        // With weights 1 and 3 the total is 4: r = 0.5 gives the first, r = 2 the second. A weight
        // of 0 never raises the sum, so this loop passes it over.
        sum += entry.weight;
        if (sum > r) return entry.animation;
    }
    return animations.back().animation;
}

const std::string& SkeletonAnimationRandomator::Draw() const {
    return Pick(animations, CosmeticRandom::Value() * totalWeight);
}

void SkeletonAnimationRandomator::PlayNext() {
    figure.state().SetAnimation(0, Draw(), true);
    const bool isPicture = gameObject().GetComponent<engine::RectTransform>() != nullptr;
    const float minSpeed = isPicture ? PICTURE_MIN_SPEED : WORLD_MIN_SPEED;
    figure.SetTimeScale(CosmeticRandom::Range(minSpeed, MAX_SPEED));
}
