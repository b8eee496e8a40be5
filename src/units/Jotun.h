#pragma once
// The ice giant: a giant whose combat numbers come from the unit configuration rather than
// its template, whose health ignores upgrades, and which may attack only once a cool-down has
// passed since its last blow, each blow sending out a smoke wave from its fists.
#include <string>

#include "battle/InstanceOwned.h"
#include "battle/UnitsConfig.h"
#include "units/Giant.h"

namespace engine {
class Bone;
class SkeletonAnimation;
}  // namespace engine

class Jotun : public engine::ComponentOf<Jotun, Giant> {
public:
    // Reads the ice giant's bones: the fists' forearms, where its smoke waves start.
    class JotunSkeleton {
    public:
        static constexpr const char* RIGHT_LOWER_ARM = "minerarm4";
        static constexpr const char* LEFT_LOWER_ARM = "minerarm2";

        explicit JotunSkeleton(engine::SkeletonAnimation& skeleton);

        engine::Vec2 GetBonePosition(engine::Bone* bone) const;
        engine::Vec2 GetRightLowerArmPosition() const { return GetBonePosition(rightLowerArm); }
        engine::Vec2 GetLeftLowerArmPosition() const { return GetBonePosition(leftLowerArm); }
        std::string GetAnimationName(int track) const;

    private:
        engine::SkeletonAnimation* skeleton;
        engine::Bone* rightLowerArm;
        engine::Bone* leftLowerArm;
    };

    static constexpr float SMOKE_WAVE_SCALE = 1.8f;

    float attackCooldownInSeconds = 0;
    float timeTillNextAttack = 0;
    float attackStunInSeconds = 0;
    InstanceOwned<JotunSkeleton> skeleton;

    Jotun() { scaleIncreasePerLevel = 0.1f; }

    // The template takes its numbers from the configuration, so prices and copies agree.
    void ReadContent(const engine::ContentReader& reader) override;
    void ApplyConfig(const Units::Config::UnitAttributes& attributes);

    void Init(Team* team) override;
    void Update() override;
    bool CanAttack() const override;

protected:
    float StunSecondsOnHit() const override { return attackStunInSeconds; }

private:
    void OnJotunEvent(const engine::Event& event);
};
