/*
 * Plays a skeleton's animation on a scene object, doing the costly work late. Read stores names
 * and ready-made errors; the first call that needs the data loads it, checks those names and keeps
 * it. Build then makes the skeleton and the state as a pair, on the first use of either. After
 * that Update advances the state, and Submit draws whatever pose the skeleton gives.
 */
#include "platform/scene/SkeletonAnimation.h"

#include <stdexcept>

#include "platform/Resources.h"
#include "platform/Time.h"
#include "platform/scene/SkeletonDataCache.h"
#include "platform/scene/SkeletonDrawing.h"

namespace engine {

// The shared data and content names are carried over, so a copy of a loaded template needs no
// second load, and a copy of an unloaded one still checks its names later. The skeleton, state and
// scratch key are left out, so they start empty.
SkeletonAnimation::SkeletonAnimation(const SkeletonAnimation& other)
    : ComponentOf<SkeletonAnimation, RendererComponent>(other),
      skeletonDataName(other.skeletonDataName),
      initialSkinName(other.initialSkinName),
      animationName(other.animationName),
      loop(other.loop),
      timeScale(other.timeScale),
      useRealTime(other.useRealTime),
      data(other.data),
      contentNames(other.contentNames) {}

// Both are dropped together, as they are built for the same data; references handed out earlier by
// skeleton() or state() are then dangling. Passing null makes the next use load by name.
void SkeletonAnimation::SetSkeletonData(std::shared_ptr<const SkeletonData> value) {
    data = std::move(value);
    skeleton_.reset();
    state_.reset();
}

const std::shared_ptr<const SkeletonData>& SkeletonAnimation::skeletonData() {
    if (!data) {
        if (skeletonDataName.empty()) throw std::logic_error("SkeletonAnimation on '" + gameObject().name +
                                                             "' has no skeleton data");
        std::shared_ptr<const SkeletonData> loaded = SkeletonDataCache::Load(skeletonDataName);
        // Checked before the data is stored: if a name is missing, data stays null and the next
        // call checks and throws again.
        CheckContentNames(*loaded);
        data = std::move(loaded);
    }
    return data;
}

void SkeletonAnimation::Build() {
    // skeletonData() must come first, because it fills the data member that the next line reads
    // directly.
    skeleton_ = std::make_unique<Skeleton>(skeletonData());
    state_ = std::make_unique<AnimationState>(data);
    if (!initialSkinName.empty()) skeleton_->SetSkin(initialSkinName);
    skeleton_->SetToSetupPose();
}


// Not in Awake: code that builds an object sets the fields after adding the component.
void SkeletonAnimation::Start() {
    if (!animationName.empty() && !state().GetCurrent(0)) state().SetAnimation(0, animationName, loop);
}

void SkeletonAnimation::Update() {
    const float delta = useRealTime ? Time::unscaledDeltaTime() : Time::deltaTime();
    // state() has to run before skeleton_ is dereferenced, since on the first frame it is what
    // builds both.
    AnimationState& animation = state();
    animation.Update(delta * timeScale);
    animation.ApplyWhenRead(*skeleton_);
}

void SkeletonAnimation::Submit(RenderContext& context) {
    SkeletonDrawing::Submit(skeleton(), WorldFromSkeleton(), Color{}, context.list, SortKeyIn(context.layers),
                            DrawSpace::WORLD, cacheKey);
}

void SkeletonAnimation::Read(const ContentReader& reader, const SortingLayers& layers, Parsing parsing) {
    reader.AllowOnly({"skeleton", "skin", "animation", "loop", "timeScale", "useRealTime",
                      "sortingLayer", "sortingOrder"});
    skeletonDataName = reader.RequireString("skeleton");
    initialSkinName = reader.String("skin", "");
    animationName = reader.String("animation", "");
    loop = reader.Bool("loop", loop);
    timeScale = reader.Float("timeScale", timeScale);
    if (timeScale < 0) throw reader.Error("timeScale", "must not be negative");
    if (timeScale > AnimationState::MAX_TIME_SCALE)
        throw reader.Error("timeScale", ContentReader::RangeProblem(0.0f, AnimationState::MAX_TIME_SCALE));
    useRealTime = reader.Bool("useRealTime", useRealTime);
    ReadSorting(reader, layers);
    if (!Resources::Exists(skeletonDataName))
        throw reader.Error("skeleton", "no skeleton \"" + skeletonDataName + "\" under the content root");
    // Any earlier data belongs to the old name, so it is dropped to make the next use load the new
    // one.
    SetSkeletonData(nullptr);
    // The errors are made now, while the reader can still supply file and path, and are thrown
    // only if the later check fails.
    contentNames = std::make_shared<const ContentNames>(
        ContentNames{initialSkinName, reader.Error("skin", "the skeleton has no skin \"" + initialSkinName + "\""),
                     animationName,
                     reader.Error("animation", "the skeleton has no animation \"" + animationName + "\"")});
    if (parsing == Parsing::NOW) skeletonData();
}

void SkeletonAnimation::CheckContentNames(const SkeletonData& loaded) const {
    // Null means nothing was read from content, so there are no names to check.
    if (!contentNames) return;
    const ContentNames& names = *contentNames;
    if (!names.skin.empty() && !loaded.FindSkin(names.skin)) throw names.noSkin;
    if (!names.animation.empty() && !loaded.FindAnimation(names.animation)) throw names.noAnimation;
}

}  // namespace engine
