#pragma once
// One item given or bought with a flourish: its picture bursts out after a delay and is sucked
// into its card on the shop's item shelf when the shelf is open, else into the object tagged
// "gemsLandingPad". A bought item flies twice as fast. Real time only.
#include "economy/RewardFlight.h"
#include "economy/core/ShopData.h"
#include "platform/Component.h"

namespace engine {
class Image;
}

class ItemRewardEffect : public engine::ComponentOf<ItemRewardEffect> {
public:
    static constexpr float ITEM_SIZE = 56;
    static constexpr float BOUGHT_PACE = 2;

    engine::Vec2 itemsLandingPad;
    RewardFlight flight;
    bool isForItemBuy = false;

    // The effect's object is an element under a full-canvas parent; it becomes the item's picture.
    void Init(ShopData::Item item, float delay, bool forItemBuy);
    void Update() override;

private:
    engine::Image* picture = nullptr;
};
