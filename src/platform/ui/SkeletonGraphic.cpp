/*
 * Plays a skeleton animation and draws it inside a canvas element. The skeleton and its animation
 * state are built together on first access, from data that was either set directly or loaded by
 * name. Start picks the opening animation, Update advances it, and Submit maps skeleton units to
 * the drawing space.
 */
#include "platform/ui/SkeletonGraphic.h"

#include <stdexcept>

#include "platform/Fields.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/scene/SkeletonDataCache.h"
#include "platform/scene/SkeletonDrawing.h"

namespace engine {

// A figure is a picture to look at, not a control: the pointer goes through to its card.
SkeletonGraphic::SkeletonGraphic() { raycastTarget = false; }

// Lists the copied fields by hand, so a new setting must be added here too. The skeleton,
// animation state and cache key are left out and start empty in the copy.
SkeletonGraphic::SkeletonGraphic(const SkeletonGraphic& other)
    : ComponentOf<SkeletonGraphic, Graphic>(other),
      skeletonDataName(other.skeletonDataName),
      initialSkinName(other.initialSkinName),
      animationName(other.animationName),
      footing(other.footing),
      pixelsPerUnit(other.pixelsPerUnit),
      flipX(other.flipX),
      timeScale(other.timeScale),
      useRealTime(other.useRealTime),
      data(other.data) {}

// Drops the pose and the tracks, so the next access rebuilds both from the new data. References
// taken earlier from skeleton() or state() dangle afterwards. Passing null makes skeletonData()
// load by name again.
void SkeletonGraphic::SetSkeletonData(std::shared_ptr<const SkeletonData> value) {
    data = std::move(value);
    skeleton_.reset();
    state_.reset();
}

const std::shared_ptr<const SkeletonData>& SkeletonGraphic::skeletonData() {
    if (!data) {
        if (skeletonDataName.empty())
            throw std::logic_error("SkeletonGraphic on '" + gameObject().name + "' has no skeleton data");
        data = SkeletonDataCache::Load(skeletonDataName);
    }
    return data;
}

void SkeletonGraphic::Build() {
    // Calling skeletonData() first matters: it fills `data`, which the next line uses directly.
    skeleton_ = std::make_unique<Skeleton>(skeletonData());
    state_ = std::make_unique<AnimationState>(data);
    if (!initialSkinName.empty()) skeleton_->SetSkin(initialSkinName);
    skeleton_->SetToSetupPose();
}

Skeleton& SkeletonGraphic::skeleton() {
    if (!skeleton_) Build();
    return *skeleton_;
}

AnimationState& SkeletonGraphic::state() {
    if (!state_) Build();
    return *state_;
}

void SkeletonGraphic::Describe(Fields& f) {
    Graphic::Describe(f);
    f.number("pixelsPerUnit", pixelsPerUnit, {0, MAX_PIXELS_PER_UNIT});
    f.number("timeScale", timeScale, {0, AnimationState::MAX_TIME_SCALE});
    f.flag("flipX", flipX);
    f.flag("useRealTime", useRealTime);
}

void SkeletonGraphic::Start() {
    // Track 0 is left alone when code has already started something on it.
    if (!animationName.empty() && !state().GetCurrent(0)) state().SetAnimation(0, animationName, true);
}

void SkeletonGraphic::Update() {
    const float delta = useRealTime ? Time::unscaledDeltaTime() : Time::deltaTime();
    // Fetching the state builds the skeleton as well, which makes the dereference of skeleton_
    // below valid.
    AnimationState& animation = state();
    animation.Update(delta * timeScale);
    animation.ApplyWhenRead(*skeleton_);
}

Affine SkeletonGraphic::LocalFromSkeleton(Rect rect) const {
    const Vec2 feet{rect.x + rect.width * footing.x, rect.y + rect.height * footing.y};
    // Scaling comes first, then the move to the feet, so flipX mirrors the figure about its own
    // origin. At 100 pixels per unit, skeleton point (1, 2) lands 100 right of the feet and 200
    // above, or 100 left when flipped.
    return Affine::Translation(feet) * Affine::Scaling({flipX ? -pixelsPerUnit : pixelsPerUnit, pixelsPerUnit});
}

void SkeletonGraphic::Submit(const UiDrawContext& context) {
    SkeletonDrawing::Submit(skeleton(), context.SpaceFromLocal() * LocalFromSkeleton(context.node.rect),
                            DrawnColor(context.node.alpha), context.list, context.key, context.space, cacheKey);
}

}  // namespace engine
