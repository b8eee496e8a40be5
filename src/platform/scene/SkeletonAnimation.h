#pragma once
// A skeleton on a scene object. Every frame it advances its animation state (on game time, or
// on real time for animations that run while the game is paused) by the frame time × its
// timeScale and owes the skeleton the pose (AnimationState::ApplyWhenRead); bones are posed, and
// their world transforms computed, only when read (drawing, or a rule asking where a hand is). The skeleton lives in the
// object's own space: bone world transforms are relative to the object, and drawing maps them
// through the object's transform, so position, rotation and scale (a negative x scale faces
// the figure left) place the picture. The skeleton data is shared by every copy of a template;
// each copy poses its own skeleton and state.
#include <memory>
#include <string>

#include "platform/ContentError.h"
#include "platform/render/SortingLayers.h"
#include "platform/scene/RendererComponent.h"
#include "platform/skeleton/AnimationState.h"
#include "platform/skeleton/Skeleton.h"

namespace engine {

class SkeletonAnimation : public ComponentOf<SkeletonAnimation, RendererComponent> {
public:
    // Set before the object wakes, or through Read: the resource path, loaded through the cache.
    std::string skeletonDataName;
    std::string initialSkinName;
    // Played looping (or once) on track 0 from the first frame, unless the track was given
    // something else by then; empty for none.
    std::string animationName;
    bool loop = true;
    float timeScale = 1;
    bool useRealTime = false;

    SkeletonAnimation() = default;
    // Settings and data are copied; the copy builds its own skeleton and state.
    SkeletonAnimation(const SkeletonAnimation& other);

    // Data built by code instead of loaded by name; replaces the skeleton and the state.
    void SetSkeletonData(std::shared_ptr<const SkeletonData> data);
    const std::shared_ptr<const SkeletonData>& skeletonData();
    Skeleton& skeleton() {
        if (!skeleton_) Build();
        return *skeleton_;
    }
    AnimationState& state() {
        if (!state_) Build();
        return *state_;
    }
    // From the skeleton's space to the world.
    Affine WorldFromSkeleton() const { return WorldFromLocal(); }

    void Start() override;
    void Update() override;
    void Submit(RenderContext& context) override;

    enum class Parsing { NOW, WHEN_FIRST_NEEDED };
    // "skeleton" (required), "skin", "animation", "loop", "timeScale", "useRealTime",
    // "sortingLayer", "sortingOrder". The skeleton file must exist at once; its data, and the
    // skin and animation named in it, are read and checked now or when first needed (a battle
    // reads every unit kind's template but meets few of them), with the same errors.
    void Read(const ContentReader& reader, const SortingLayers& layers = SortingLayers(),
              Parsing parsing = Parsing::NOW);

private:
    // The names read from content and the errors they give, checked once the data is there.
    struct ContentNames {
        std::string skin;
        ContentError noSkin;
        std::string animation;
        ContentError noAnimation;
    };

    void Build();
    void CheckContentNames(const SkeletonData& loaded) const;

    std::shared_ptr<const SkeletonData> data;
    std::shared_ptr<const ContentNames> contentNames;
    std::unique_ptr<Skeleton> skeleton_;
    std::unique_ptr<AnimationState> state_;
    std::string cacheKey;
};

}  // namespace engine
