#pragma once
// A skeleton drawn on a canvas: the dressed figures of the menus (the armory's units, the skin
// shop's cards). The skeleton's origin, where a unit's feet are, stands at `footing` (a point of
// the element's rectangle, as fractions) and one skeleton unit covers `pixelsPerUnit` canvas
// units, so a figure keeps its size whatever the rectangle. It animates on real time unless told
// otherwise: the shop over a paused battle still shows figures that breathe.
#include <memory>
#include <string>

#include "platform/skeleton/AnimationState.h"
#include "platform/skeleton/Skeleton.h"
#include "platform/ui/Graphic.h"

namespace engine {

class SkeletonGraphic : public ComponentOf<SkeletonGraphic, Graphic> {
public:
    static constexpr float MAX_PIXELS_PER_UNIT = 2000;

    std::string skeletonDataName;
    std::string initialSkinName;
    // Played looping on track 0 from the first frame unless the track has something by then.
    std::string animationName;
    Vec2 footing{0.5f, 0};
    float pixelsPerUnit = 100;
    bool flipX = false;
    float timeScale = 1;
    bool useRealTime = true;

    SkeletonGraphic();
    // Settings and data are copied; the copy poses its own skeleton.
    SkeletonGraphic(const SkeletonGraphic& other);

    void SetSkeletonData(std::shared_ptr<const SkeletonData> data);
    const std::shared_ptr<const SkeletonData>& skeletonData();
    Skeleton& skeleton();
    AnimationState& state();

    void Describe(Fields& f) override;
    void Start() override;
    void Update() override;
    void Submit(const UiDrawContext& context) override;

private:
    void Build();
    Affine LocalFromSkeleton(Rect rect) const;

    std::shared_ptr<const SkeletonData> data;
    std::unique_ptr<Skeleton> skeleton_;
    std::unique_ptr<AnimationState> state_;
    std::string cacheKey;
};

}  // namespace engine
