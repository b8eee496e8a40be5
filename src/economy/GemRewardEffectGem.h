#pragma once
// One flying gem of a GemRewardEffect: hidden for 0.4 s, then bursts out and is sucked into
// the landing pad, where it reports to its effect and goes.
#include <optional>

#include "economy/RewardFlight.h"
#include "platform/Component.h"

namespace engine {
class Image;
}

class GemRewardEffect;

class GemRewardEffectGem : public engine::ComponentOf<GemRewardEffectGem> {
public:
    static constexpr float DELAY = 0.4f;

    GemRewardEffect* gemRewardEffect = nullptr;
    RewardFlight flight;

    // `origin`: the effect's origin, in its space; without one the gems burst around its centre.
    void Init(GemRewardEffect& effect, std::optional<engine::Vec2> origin);
    void Update() override;

private:
    engine::Image* picture = nullptr;
};
