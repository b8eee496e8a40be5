/*
 * Flies a single item picture to a landing point chosen once, in Init, and destroys it on arrival.
 * Init must run before the first Update, which uses the picture without a check. Unlike a gem, the
 * item reports to nobody when it lands: nothing is added to the inventory or the shown balance
 * here.
 */
#include "economy/ItemRewardEffect.h"

#include "app/core/SoundManager.h"
#include "battle_ui/HudWidgets.h"
#include "economy/GemRewardEffect.h"
#include "economy/ItemShop.h"
#include "economy/ShopItemCard.h"
#include "economy/RewardEffectSpace.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/World.h"
#include "platform/ui/Image.h"

void ItemRewardEffect::Init(ShopData::Item item, float delay, bool forItemBuy) {
    isForItemBuy = forItemBuy;
    picture = &HudWidgets::Picture(gameObject(), HudIcons::ItemImage(item));
    picture->SetEnabled(false);
    // Positions are measured in the parent's space, where this element moves; without a parent its
    // own object stands in.
    const engine::Transform* space = gameObject().transform().parent();
    const engine::GameObject& effectSpace = space ? space->gameObject() : gameObject();
    const ShopItemCard* card = ItemShop::instance ? ItemShop::instance->CardFor(item) : nullptr;
    // A card that exists but is inactive in the hierarchy, as when another page hides it, is no
    // target, so the tagged pad is used instead.
    itemsLandingPad = card && card->gameObject().activeInHierarchy()
                          ? RewardEffectSpace::CentreOf(effectSpace, card->gameObject())
                          : RewardEffectSpace::CentreOfTagged(effectSpace, GemRewardEffect::LANDING_PAD_TAG);
    flight.Launch({0, 0}, 4, 5, delay);
    RewardEffectSpace::Place(gameObject(), flight.startPosition);
}

void ItemRewardEffect::Update() {
    const bool wasWaiting = flight.IsWaiting(true);
    flight.Step(engine::Time::unscaledDeltaTime(), true, isForItemBuy ? BOUGHT_PACE : 1);
    // As long as the flight was waiting before this step, only the picture's visibility is
    // updated; movement starts a frame after it appears.
    if (wasWaiting) {
        picture->SetEnabled(!flight.IsWaiting(true));
        return;
    }
    RewardEffectSpace::Place(gameObject(), flight.PositionAt(itemsLandingPad));
    if (!flight.HasLanded(itemsLandingPad)) return;
    SoundManager::PlayRandomSound("GemDestroy", RewardEffectSpace::MainCameraPosition(), 1, false, 200,
                                  SoundManager::MIXER_GROUP::DUCK1);
    engine::Engine::Current().world().Destroy(gameObject());
}
