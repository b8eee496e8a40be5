/*
 * Turns the reward events of ShopData into effect objects created under one canvas root. Build
 * makes that root, OnEnable subscribes and OnDisable unsubscribes with the stored ids, so events
 * reach the layer only between the two. Each start creates a fresh element, adds the effect
 * component and passes the reward on through Init.
 */
#include "economy/RewardEffects.h"

#include "battle_ui/HudWidgets.h"
#include "economy/GemRewardEffect.h"
#include "economy/ItemRewardEffect.h"
#include "economy/RewardEffectSpace.h"
#include "platform/GameObject.h"
#include "platform/World.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiCanvas.h"

RewardEffects& RewardEffects::Build(engine::World& world) {
    engine::GameObject& root = world.Create("Reward Effects");
    auto& canvas = root.AddComponent<engine::UiCanvas>();
    canvas.scaleMode = engine::CanvasScaleMode::EXPAND;
    canvas.sortingOrder = SORTING_ORDER;
    root.AddComponent<engine::RectTransform>();
    return root.AddComponent<RewardEffects>();
}

void RewardEffects::OnEnable() {
    // Both listeners capture this, so their ids are kept for OnDisable; one left registered would
    // call into the layer after its destruction.
    gemListener = ShopData::gemRewardStarted.AddListener(
        [this](int from, int to, std::optional<engine::Vec3> origin) { StartGems(from, to, origin); });
    itemListener = ShopData::itemRewardStarted.AddListener(
        [this](ShopData::Item item, float delay, bool bought) { StartItem(item, delay, bought); });
}

void RewardEffects::OnDisable() {
    ShopData::gemRewardStarted.RemoveListener(gemListener);
    ShopData::itemRewardStarted.RemoveListener(itemListener);
}

GemRewardEffect& RewardEffects::StartGems(int fromGems, int toGems, std::optional<engine::Vec3> origin) {
    engine::GameObject& layer = HudWidgets::Element(gameObject(), "GemRewardEffect", HudWidgets::Spot::Fill());
    // The layer must exist before the origin is converted, because FromWorld measures in the
    // layer's own space. Without an origin, from stays empty, which Init can tell apart from the
    // point (0, 0).
    std::optional<engine::Vec2> from;
    if (origin) from = RewardEffectSpace::FromWorld(layer, *origin);
    GemRewardEffect& effect = layer.AddComponent<GemRewardEffect>();
    effect.Init(fromGems, toGems, from);
    return effect;
}

void RewardEffects::StartItem(ShopData::Item item, float delay, bool isForItemBuy) {
    engine::GameObject& picture = HudWidgets::Element(
        gameObject(), "ItemRewardEffect",
        HudWidgets::Spot::Centered({0, 0}, {ItemRewardEffect::ITEM_SIZE, ItemRewardEffect::ITEM_SIZE}));
    picture.AddComponent<ItemRewardEffect>().Init(item, delay, isForItemBuy);
}
