/*
 * Sets up a statue, pays its team at intervals and takes it out of the unit list when it falls.
 * SetHealth comes first, because Init scales that health by the campaign upgrade and then builds
 * the health bar. After that FixedUpdate handles only the income and Update only the bar, as
 * neither runs the unit's own step.
 */
#include "battle/Statue.h"

#include <algorithm>
#include <cmath>

#include "app/core/SoundManager.h"
#include "battle/Game.h"
#include "battle/HealthBar.h"
#include "battle/IncomeText.h"
#include "battle/RuleHelpers.h"
#include "battle/StatueAi.h"
#include "battle/Team.h"
#include "campaign/core/CampaignData.h"
#include "platform/Engine.h"
#include "platform/Fields.h"
#include "platform/Time.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Collider2D.h"
#include "platform/scene/SkeletonAnimation.h"

void Statue::SetHealth(float newHealth) {
    maxHealth = newHealth;
    health = newHealth;
}

void Statue::Describe(engine::Fields& f) {
    Unit::Describe(f);
    f.number("passiveIncomePerSecond", passiveIncomePerSecond, {0, 1000});
    f.number("passiveIncomeUpgradePerLevel", passiveIncomeUpgradePerLevel, {0, 1000});
    f.number("passiveIncomeAwardPeriod", passiveIncomeAwardPeriod, {1, 600});
    f.number("statueHealthUpgradePercentagePerLevel", statueHealthUpgradePercentagePerLevel, {0, 10});
    f.flag("isPassiveIncomeEnabled", isPassiveIncomeEnabled);
}

// Not the unit's own initialisation: no animation set-up, no spawn sound, no collider change.
void Statue::Init(Team* newTeam) {
    ai.reset(std::make_unique<StatueAi>(this));
    team = newTeam;
    SetEnabled(true);
    // Looked up before CreateHealthBar, which places the bar by this collider's bounds.
    collider2d = gameObject().GetComponentInChildren<engine::Collider2D>(true);
    // Its body, where the numbers of its hits and heals pop out.
    boxCollider2d = gameObject().GetComponentInChildren<engine::BoxCollider2D>(true);
    // The campaign's upgrade, whichever side the statue stands on.
    maxHealth += maxHealth * statueHealthUpgradePercentagePerLevel *
                 static_cast<float>(CampaignData::GetUpgradeLevel("statue_health"));
    health = maxHealth;
    type = Type::STATUE;
    if (skeletonAnimation) {
        skeletonAnimation->gameObject().SetActive(true);
        skeletonAnimation->SetEnabled(true);
        Game::SetRenderLayer(skeletonAnimation->gameObject(), Y());
    }
    CreateHealthBar();
    // Needs the bar made by the call above.
    Game::SetRenderLayer(healthBar->gameObject(), Y() - 1);
    // Starts the first award period now, so no income is due at once.
    lastPassiveIncomeTime = Now();
    healthBar->barColor = team->direction == 1 ? healthBar->goodColor : healthBar->badColor;
}

std::optional<Kelvora::Skin::SkinableUnit> Statue::SkinFamily() const { return Kelvora::Skin::SkinableUnit::STATUE; }

// Places the bar above the collider, or 2 above the statue's position if there is none, and leaves
// it hidden.
void Statue::CreateHealthBar() {
    engine::GameObject& bar = engine::Engine::Current().world().Instantiate(HealthBar::Template(), &gameObject());
    const engine::Vec3 at = transform().position();
    engine::Vec2 place{at.x, at.y + 2};
    if (collider2d) {
        const engine::Bounds box = collider2d->bounds();
        place = {box.center.x, box.max().y + HEALTH_BAR_LIFT};
    }
    // The HUD boundary caps the height: a collider top at 5 asks for 5.65, but a boundary at 5.2
    // puts the bar at 5.2.
    if (Game::instance && Game::instance->hudBoundary) place.y = std::min(place.y, Game::instance->hudBoundary->y);
    bar.transform().SetPosition({place, 0});
    healthBar = bar.GetComponent<HealthBar>();
    bar.SetActive(false);
}

engine::Vec3 Statue::IncomeTextPosition() const {
    const engine::Vec3 at = transform().position();
    if (!collider2d) return at;
    const engine::Bounds box = collider2d->bounds();
    return {box.center.x + 0.3f, box.center.y + box.extents().y, at.z};
}

void Statue::Update() {
    if (IsDead()) {
        if (healthBar) healthBar->gameObject().SetActive(false);
        return;
    }
    UpdateHealthBar();
}

void Statue::FixedUpdate() { PayPassiveIncome(); }

// Pays in one sum per period. With a base of 1, 1 more per level, level 2 and a period of 5
// seconds, the rate is 3 and the team gets 15. The upgrade counts for either side, but only a
// friendly team sees the text.
void Statue::PayPassiveIncome() {
    if (!team || !isPassiveIncomeEnabled) return;
    if (Now() - lastPassiveIncomeTime <= static_cast<float>(passiveIncomeAwardPeriod)) return;
    const float rate = passiveIncomePerSecond +
                       passiveIncomeUpgradePerLevel * static_cast<float>(CampaignData::GetUpgradeLevel("statue_income"));
    const int amount = static_cast<int>(std::floor(rate * static_cast<float>(passiveIncomeAwardPeriod)));
    team->gold += amount;
    // The next period runs from this payment, so a late step is not made up: paid at 5.02, the
    // next is due after 10.02.
    lastPassiveIncomeTime = Now();
    if (team->IsFriendly()) IncomeText::Show("GoldIncome", IncomeTextPosition(), "+" + std::to_string(amount));
}

// Does not call the unit's own Kill, and the arguments make no difference. The object itself is
// not destroyed here.
void Statue::Kill(bool /*isHeadShot*/, int /*dir*/, bool /*isSpearHeadShot*/) {
    // Straight out of the list: the population and the lost count stay as they are.
    std::erase(team->units, this);
    SetEnabled(false);
    if (healthBar) healthBar->gameObject().SetActive(false);
    SoundManager::PlayRandomSound("statueDestroy", transform().position(), 1, false, 128,
                                  SoundManager::MIXER_GROUP::DEFAULT);
}

void Statue::ShowTowerPower(bool shown) {
    if (skeletonAnimation) skeletonAnimation->skeleton().SetAttachment(TOWER_POWER_SLOT, shown ? TOWER_POWER_ATTACHMENT : "");
}
