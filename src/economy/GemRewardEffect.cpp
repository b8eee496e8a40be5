/*
 * Plays a gem reward by splitting it into pictures and paying the shown balance out as they land.
 * Init works out the number of pictures and the share of each, Update launches them at a limited
 * rate, and each GemRewardEffectGem calls GemArrived on landing. Once the arrivals reach the
 * number planned, Finish settles the shown balance and destroys the effect. The real balance in
 * ShopData::gems is only read here, never changed.
 */
#include "economy/GemRewardEffect.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "app/core/SoundManager.h"
#include "battle_ui/HudWidgets.h"
#include "economy/GemRewardEffectGem.h"
#include "economy/RewardEffectSpace.h"
#include "economy/Shop.h"
#include "economy/core/ShopData.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/World.h"
#include "platform/ui/Text.h"

int GemRewardEffect::PicturesFor(long long gems) {
    if (gems <= 0) return 0;
    if (gems <= 99) return static_cast<int>(gems);
    // 100 gems give about 1.058 seconds, or 31.75 launches, rounded up to 32 pictures; 24000 gems
    // give 15 seconds and 450 pictures, which is the cap.
    const double seconds = static_cast<double>(gems) / 24000.0 * 14.0 + 1.0;
    const double count = std::ceil(seconds * GEMS_PER_SECOND);
    return static_cast<int>(std::min(count, static_cast<double>(MAX_GEM_PICTURES)));
}

// ShopData::gems must already include the reward, because the shown balance is set back from it by
// the difference. With a balance of 500 after a reward of 100, the display starts at 400 and each
// of 32 pictures adds 3.125.
void GemRewardEffect::Init(int fromGems, int toGems, std::optional<engine::Vec2> origin) {
    startGems = fromGems;
    endGems = toGems;
    gemsOrigin = origin;
    totalGemsBeforeEffect = ShopData::gems;
    gemsAvatarsArrived = 0;
    FindTargets();
    // Widened before subtracting, so the difference of two ints cannot overflow.
    const long long d = static_cast<long long>(endGems) - startGems;
    const int n = PicturesFor(d);
    gemsAvatarsToCreate = n;
    // With no gain both counts are 0, so IsFinished holds at once and the first Update ends the
    // effect.
    gemsAvatarsToCollect = n;
    if (n > 0) gemIncrementPerGem = static_cast<float>(static_cast<double>(d) / n);
    // The shown balance starts where the balance was before these gems and rises as they land.
    ShopData::gemsToDisplay = static_cast<float>(std::max(0LL, ShopData::gems - std::max(0LL, d)));
    lastGemCreated = engine::Time::unscaledTime();
    SoundManager::PlayRandomSound("GemsCreate", RewardEffectSpace::MainCameraPosition(), 1, false, 1,
                                  SoundManager::MIXER_GROUP::UI);
}

void GemRewardEffect::FindTargets() {
    engine::World& world = engine::Engine::Current().world();
    if (engine::GameObject* text = world.FindWithTag(GEMS_TEXT_TAG)) gemsText = text->GetComponent<engine::Text>();
    gemsLandingPad = RewardEffectSpace::CentreOfTagged(gameObject(), LANDING_PAD_TAG);
}

void GemRewardEffect::Update() {
    const double now = engine::Time::unscaledTime();
    // At most one picture leaves per frame, so a frame rate below the launch rate stretches the
    // burst instead of dropping pictures.
    if (gemsAvatarsToCreate > 0 && now - lastGemCreated > 1.0 / gemsPerSecond) {
        LaunchGem();
        --gemsAvatarsToCreate;
        lastGemCreated = now;
    }
    // Played once for the whole reward, at the first Update that sees an arrival.
    if (gemsAvatarsArrived > 0 && !soundPlayed) {
        soundPlayed = true;
        SoundManager::PlayRandomSound("GemsDestroy", RewardEffectSpace::MainCameraPosition(), 1, false, 1,
                                      SoundManager::MIXER_GROUP::UI);
    }
    if (IsFinished()) Finish();
}

void GemRewardEffect::LaunchGem() {
    engine::GameObject& picture =
        HudWidgets::Element(gameObject(), "Gem", HudWidgets::Spot::Centered({0, 0}, {GEM_SIZE, GEM_SIZE}));
    HudWidgets::Picture(picture, HudIcons::Gem());
    picture.AddComponent<GemRewardEffectGem>().Init(*this, gemsOrigin);
}

void GemRewardEffect::GemArrived() {
    ++gemsAvatarsArrived;
    ShopData::gemsToDisplay += gemIncrementPerGem;
    if (Shop::instance) Shop::instance->GemArrived(gemIncrementPerGem);
}

void GemRewardEffect::Finish() {
    // Whatever the rounding of the shares, the shown balance ends at the balance.
    ShopData::gemsToDisplay = static_cast<float>(ShopData::gems);
    if (gemsText) gemsText->SetText(std::to_string(endGems));
    engine::Engine::Current().world().Destroy(gameObject());
}
