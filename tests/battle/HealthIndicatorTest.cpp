#include <gtest/gtest.h>

#include "BattleFixture.h"
#include "battle/HealthBar.h"
#include "battle/HealthTick.h"

namespace {

struct EaseCase {
    float from, to, share, result;
};

class BarEasing : public testing::TestWithParam<EaseCase> {};

TEST_P(BarEasing, MovesTheFillAShareOfTheWay) {
    HealthBar bar;
    bar.fillAmount = GetParam().from;
    bar.SetBarAmount(GetParam().to, GetParam().share);
    EXPECT_NEAR(bar.fillAmount, GetParam().result, 1e-6f);
}

INSTANTIATE_TEST_SUITE_P(Cases, BarEasing,
                         testing::Values(EaseCase{1, 0.5f, 1, 0.5f}, EaseCase{1, 0.5f, 0.1f, 0.95f},
                                         EaseCase{1, 0.5f, 3, 0.5f}, EaseCase{1, 0.5f, -1, 1},
                                         EaseCase{0.2f, 0.6f, 0.5f, 0.4f}));

class Indicators : public testing::Test {
protected:
    Indicators() : battle("Plain") { battle.Start(); }

    // A fresh number of the built-in template.
    HealthTick& Tick() { return *battle.engine.world().Instantiate(*original).GetComponent<HealthTick>(); }

    BattleFixture battle;
    std::unique_ptr<engine::GameObject> original = HealthTick::CreateTemplate();
};

TEST_F(Indicators, OneStatusIconShowsSlowBeforeBurnBeforePoison) {
    Unit& unit = battle.Place(battle.Friendly(), UnitType::BERSERKER, {10, -3.5f});
    HealthBar& bar = *unit.healthBar;
    bar.UpdateStatus(unit);
    EXPECT_EQ(bar.status, HealthBar::Status::NONE);
    EXPECT_FALSE(bar.statusIndicator->activeSelf());
    unit.Poison(3);
    bar.UpdateStatus(unit);
    EXPECT_EQ(bar.status, HealthBar::Status::POISON);
    EXPECT_TRUE(bar.statusIndicator->activeSelf());
    unit.Burn();
    bar.UpdateStatus(unit);
    EXPECT_EQ(bar.status, HealthBar::Status::BURN);
    unit.Slow();
    bar.UpdateStatus(unit);
    EXPECT_EQ(bar.status, HealthBar::Status::SLOW) << "slowed and poisoned shows only the slow icon";
}

struct ColourCase {
    HealthTick::DisplayType type;
    engine::Color color;
};

class TickColours : public Indicators, public testing::WithParamInterface<ColourCase> {};

TEST_P(TickColours, FollowTheDisplayType) {
    HealthTick& tick = Tick();
    tick.init(1, {0, 0, 0}, "7", GetParam().type, false, 0.1f);
    EXPECT_EQ(tick.color, GetParam().color);
    EXPECT_EQ(tick.text, "7");
    EXPECT_EQ(tick.displayType, GetParam().type);
}

INSTANTIATE_TEST_SUITE_P(Cases, TickColours,
                         testing::Values(ColourCase{HealthTick::DisplayType::NORMAL, HealthTick::NORMAL_COLOR},
                                         ColourCase{HealthTick::DisplayType::FIRE, HealthTick::FIRE_COLOR},
                                         ColourCase{HealthTick::DisplayType::POISON, HealthTick::POISON_COLOR},
                                         ColourCase{HealthTick::DisplayType::CRIT, HealthTick::CRIT_COLOR}));

TEST_F(Indicators, AHealingNumberHasAPlusInFrontOfEveryCopyInTheHealingColour) {
    HealthTick& tick = Tick();
    tick.init(1, {2, -3, -3}, "12", HealthTick::DisplayType::HEALING, false, 0.1f);
    EXPECT_EQ(tick.text, "+12");
    EXPECT_EQ(tick.color, (engine::Color{0, 1, 0, 1}));
    ASSERT_FALSE(tick.shadowTexts.empty());
    for (const HealthTick::Label& shadow : tick.shadowTexts) EXPECT_EQ(shadow.text, "+12");
    EXPECT_FLOAT_EQ(tick.transform().position().z, -8) << "5 nearer the viewer";
}

TEST_F(Indicators, AnUnknownTypeIsDrawnInTheNormalColourAndKeepsItsMotion) {
    HealthTick& tick = Tick();
    tick.init(1, {0, 0, 0}, "3", HealthTick::DisplayType::HEALING, false, 0.1f);
    tick.init(1, {0, 0, 0}, "3", static_cast<HealthTick::DisplayType>(9), false, 0.1f);
    EXPECT_EQ(tick.color, (engine::Color{0, 0, 0, 1}));
    EXPECT_EQ(tick.displayType, HealthTick::DisplayType::HEALING);
}

TEST_F(Indicators, DamageNumbersArcAndFallHealingNumbersRiseAndSettle) {
    HealthTick& damage = Tick();
    HealthTick& healing = Tick();
    damage.init(1, {0, 0, 0}, "20", HealthTick::DisplayType::NORMAL, false, 0.1f);
    healing.init(-1, {0, 0, 0}, "5", HealthTick::DisplayType::HEALING, false, 0.1f);
    EXPECT_GE(damage.Velocity().y, 6 * 0.8f);
    EXPECT_GE(damage.Velocity().x, 0) << "drifts in the given direction";
    EXPECT_LE(healing.Velocity().x, 0);
    battle.RunSeconds(0.65f);
    EXPECT_LT(damage.Velocity().y, 0) << "gravity has turned the damage number";
    EXPECT_GT(healing.Velocity().y, 0) << "no gravity for healing";
    EXPECT_LT(healing.Velocity().y, 1);
    EXPECT_GT(healing.transform().position().y, 0);
}

TEST_F(Indicators, NumbersFadeFromEightyPercentOfTheirLifeThenGoBackToThePool) {
    HealthTick& tick = Tick();
    tick.init(1, {0, 0, 0}, "20", HealthTick::DisplayType::NORMAL, false, 0.1f);
    battle.RunSeconds(0.55f);
    EXPECT_FLOAT_EQ(tick.color.a, 1);
    battle.RunSeconds(0.05f);
    EXPECT_LT(tick.color.a, 1);
    EXPECT_LT(tick.shadowTexts[0].color.a, 1);
    EXPECT_TRUE(tick.gameObject().activeSelf());
    battle.RunSeconds(0.15f);
    EXPECT_FALSE(tick.gameObject().activeSelf()) << "over after 0.7 s";
    tick.gameObject().SetActive(true);
    tick.init(1, {0, 0, 0}, "4", HealthTick::DisplayType::NORMAL, false, 0.1f);
    EXPECT_FLOAT_EQ(tick.shadowTexts[0].color.a, 1) << "a reused number starts opaque";
}

TEST_F(Indicators, ADamagedUnitsBarShowsEasesAndHidesAgain) {
    Unit& unit = battle.Place(battle.Enemy(), UnitType::BERSERKER, {30, -3.5f});
    HealthBar& bar = *unit.healthBar;
    EXPECT_EQ(bar.barColor, bar.badColor);
    unit.TakeDamage(50, -1, nullptr, false, false, Unit::DAMAGE_TYPE::NORMAL);
    battle.engine.Frame(engine::Engine::HEADLESS_FRAME_SECONDS);
    ASSERT_TRUE(bar.gameObject().activeSelf());
    const float shown = bar.fillAmount;
    EXPECT_NEAR(shown, unit.health / unit.maxHealth, 1e-5f) << "jumps when it appears";
    unit.TakeHeal(20, false, false);
    battle.engine.Frame(engine::Engine::HEADLESS_FRAME_SECONDS);
    EXPECT_NEAR(bar.fillAmount, shown + 0.1f * (unit.health / unit.maxHealth - shown), 1e-5f) << "then eases";
    battle.RunSeconds(5.1f);
    EXPECT_FALSE(bar.gameObject().activeSelf());
}

}  // namespace
