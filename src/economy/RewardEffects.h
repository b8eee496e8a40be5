#pragma once
// The layer of a screen where reward effects play: it listens to the gem record's rewards
// (ShopData::gemRewardStarted, itemRewardStarted) while it is enabled and starts a
// GemRewardEffect or an ItemRewardEffect for each, over everything else of its canvas. While
// one listens, the shown balance (ShopData::gemsToDisplay) follows the landing gems instead
// of jumping.
#include <optional>

#include "economy/core/ShopData.h"
#include "platform/Component.h"

class GemRewardEffect;

class RewardEffects : public engine::ComponentOf<RewardEffects> {
public:
    // Over every screen canvas of the scene; a canvas of its own, laid out as the battle HUD's,
    // so hiding a screen's menus never hides a reward in flight.
    static constexpr int SORTING_ORDER = 100;
    static RewardEffects& Build(engine::World& world);

    void OnEnable() override;
    void OnDisable() override;

    // `origin`: a world point the gems come from.
    GemRewardEffect& StartGems(int fromGems, int toGems, std::optional<engine::Vec3> origin);
    void StartItem(ShopData::Item item, float delay, bool isForItemBuy);

private:
    size_t gemListener = 0;
    size_t itemListener = 0;
};
