#pragma once
// The figure a look component works on: a skeleton in the world (SkeletonAnimation) or a
// picture on a canvas (SkeletonGraphic, a menu's figure), whichever its object has, so the
// skeleton looks serve battle content and screens alike.
namespace engine {
class AnimationState;
class Fields;
class GameObject;
class Skeleton;
class SkeletonAnimation;
class SkeletonGraphic;
}  // namespace engine

class SkeletonFigure {
public:
    engine::SkeletonAnimation* skeletonAnimation = nullptr;
    engine::SkeletonGraphic* skeletonGraphic = nullptr;

    void Describe(engine::Fields& f);
    // Takes the object's own figure when none is set; false when it has none.
    bool Find(engine::GameObject& object);
    engine::Skeleton& skeleton() const;
    engine::AnimationState& state() const;
    void SetTimeScale(float timeScale) const;
};
