/*
 * These tests run a statue through a battle and check its health, income, health bar, crowns and
 * sash. Upgrade levels are set before the battle is built, passive income is switched off before
 * it starts, and the clock is then run to just before or just after a payment so that the gold
 * shows what was paid. The later tests place a second statue, made from inline JSON with crowns
 * and a sash, beside the level's own. The last test uses the real content and follows an
 * attacker's blows frame by frame.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <set>
#include <vector>

#include "BattleFixture.h"
#include "battle/HealthBar.h"
#include "battle/HealthTick.h"
#include "battle/IncomeText.h"
#include "battle/MainStatue.h"
#include "battle/Statue.h"
#include "battle/TemplateReader.h"
#include "campaign/core/CampaignData.h"
#include "platform/Time.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/scene/ParticleEmitter.h"

namespace {

class StatueTest : public testing::Test {
protected:
    // Runs after the test body, when its local battle is already gone, so no statue is left that
    // could notice the levels dropping back to 0.
    ~StatueTest() override {
        CampaignData::SetUpgradeLevel("statue_health", 0);
        CampaignData::SetUpgradeLevel("statue_income", 0);
    }
};

// The fixture statue: 0.1 of its health per level of "statue_health", income 1 + 1 per level
// every 5 s.
TEST_F(StatueTest, TheHealthUpgradeStrengthensBothStatues) {
    CampaignData::SetUpgradeLevel("statue_health", 2);
    BattleFixture battle("Plain");
    // Level 2 adds 2 × 0.1 to a base of 1000, which gives 1200.
    EXPECT_FLOAT_EQ(battle.game->friendlyStatue->maxHealth, 1200);
    EXPECT_FLOAT_EQ(battle.game->friendlyStatue->health, 1200);
    EXPECT_FLOAT_EQ(battle.game->enemyStatue->maxHealth, 1200) << "the campaign's level, whichever side";
}

TEST_F(StatueTest, IncomeIsPaidEveryPeriodFromThePeriodAfterInit) {
    CampaignData::SetUpgradeLevel("statue_income", 3);
    BattleFixture battle("Plain");
    battle.Start();
    Team& team = battle.Friendly();
    const int start = team.gold;
    // The stops at 4.9, 5.1 and 10.1 s lie around the payments due at 5 and 10 s, so a payment
    // that is early, late or doubled shows up.
    battle.RunSeconds(4.9f);
    EXPECT_EQ(team.gold, start) << "nothing before the first period is over";
    battle.RunSeconds(0.2f);
    EXPECT_EQ(team.gold, start + 20) << "(1 + 1 × 3) × 5";
    battle.RunSeconds(5);
    EXPECT_EQ(team.gold, start + 40);
    // The comparison uses the player's starting gold, so it also relies on both sides starting
    // with the same amount.
    EXPECT_EQ(battle.Enemy().gold, start + 40) << "the enemy statue pays its side the same";
}

TEST_F(StatueTest, TheTutorialCanSwitchTheIncomeOff) {
    BattleFixture battle("Plain");
    battle.game->friendlyStatue->isPassiveIncomeEnabled = false;
    battle.Start();
    const int start = battle.Friendly().gold;
    // Long enough for two payments, at 5 and 10 s, so a switch that merely delayed the first one
    // would fail.
    battle.RunSeconds(11);
    EXPECT_EQ(battle.Friendly().gold, start);
}

TEST_F(StatueTest, ThePlayersIncomeRisesAsATextOverTheStatue) {
    BattleFixture battle("Plain");
    battle.Start();
    // Just after the first payment, so one text exists. At upgrade level 0 it reads (1 + 1 × 0) ×
    // 5 = 5.
    battle.RunSeconds(5.1f);
    std::vector<std::string> texts;
    for (const IncomeText* text : battle.engine.world().FindObjectsOfType<IncomeText>()) texts.push_back(text->text);
    // Comparing the whole list also rules out a second text from the enemy statue, which pays at
    // the same moment.
    EXPECT_EQ(texts, std::vector<std::string>{"+5"}) << "only the friendly statue shows its income";
}

TEST_F(StatueTest, StatusEffectsDoNotTouchAStatue) {
    BattleFixture battle("Plain");
    battle.Start();
    Statue& statue = *battle.game->enemyStatue;
    statue.Burn();
    statue.Poison(10);
    statue.Slow();
    statue.Freeze();
    // Time passes before the checks so that burn or poison damage, if either had taken hold, would
    // show in the health.
    battle.RunSeconds(6);
    EXPECT_FLOAT_EQ(statue.health, statue.maxHealth);
    EXPECT_FALSE(statue.IsBurnt());
    EXPECT_FALSE(statue.IsPoisoned());
    EXPECT_FALSE(statue.IsSlowed());
    EXPECT_FALSE(statue.IsFrozen());
}

TEST_F(StatueTest, ABeatenStatueLeavesItsTeamWithoutCountingALoss) {
    BattleFixture battle("Plain");
    battle.Start();
    Team& enemy = battle.Enemy();
    Statue& statue = *battle.game->enemyStatue;
    // Noted before the kill: the statue leaves the unit list, but population must stay the same,
    // unlike a count based on that list.
    const int population = enemy.population;
    // Far more than the statue's health, so a single hit is certain to beat it.
    statue.TakeDamage(5000, 1, nullptr, false, false, Unit::DAMAGE_TYPE::NORMAL);
    EXPECT_TRUE(statue.IsDead());
    EXPECT_EQ(std::count(enemy.units.begin(), enemy.units.end(), &statue), 0);
    EXPECT_EQ(enemy.unitsLost, 0);
    EXPECT_EQ(enemy.population, population);
    EXPECT_FALSE(statue.enabled());
}

TEST_F(StatueTest, TheHealthBarStaysBelowTheHud) {
    BattleFixture battle("Plain");
    Statue& statue = *battle.game->friendlyStatue;
    const float top = statue.healthBar->transform().position().y;
    EXPECT_NEAR(top, statue.ColliderCenter().y + 1.5f + Statue::HEALTH_BAR_LIFT, 1e-4f) << "above the statue";
    // Puts the lower edge of the HUD one unit below the bar's present height. The bar is then
    // created again, since its height is worked out at that point, and it must end up exactly on
    // that edge.
    battle.game->hudBoundary = engine::Rect{-100, top - 1, 400, 10};
    statue.CreateHealthBar();
    EXPECT_FLOAT_EQ(statue.healthBar->transform().position().y, top - 1);
}

TEST_F(StatueTest, TheBarShowsForAWhileAfterDamageInTheSidesColour) {
    BattleFixture battle("Plain");
    battle.Start();
    Statue& statue = *battle.game->enemyStatue;
    HealthBar& bar = *statue.healthBar;
    EXPECT_EQ(bar.barColor, bar.badColor);
    EXPECT_EQ(battle.game->friendlyStatue->healthBar->barColor, bar.goodColor);
    // One step lets the undamaged bar hide itself before the check.
    battle.RunFixedSteps(1);
    EXPECT_FALSE(bar.gameObject().activeSelf());
    statue.TakeDamage(500, 1, nullptr, false, false, Unit::DAMAGE_TYPE::NORMAL);
    battle.RunFixedSteps(1);
    EXPECT_TRUE(bar.gameObject().activeSelf());
    // 500 damage from a health of 1000 leaves the bar about half full.
    EXPECT_NEAR(bar.fillAmount, 0.5f, 0.05f);
    battle.RunSeconds(5.1f);
    EXPECT_FALSE(bar.gameObject().activeSelf());
}

struct SashCase {
    const char* name;
    std::array<std::string, 5> sets;
    bool active;
};

class SashRule : public testing::TestWithParam<SashCase> {};

TEST_P(SashRule, NeedsAllFiveKindsInOneRealSet) {
    // The second argument is the name of the empty skin. Five equal names are not enough: they
    // must also belong to a real set.
    EXPECT_EQ(MainStatue::IsAllSameSkinSet(GetParam().sets, "Default"), GetParam().active);
}

// Both spellings, "default" and "Default", must be turned down, since five kinds without a skin
// match each other perfectly well.
INSTANTIATE_TEST_SUITE_P(
    Cases, SashRule,
    testing::Values(SashCase{"AllGolden", {"Golden", "Golden", "Golden", "Golden", "Golden"}, true},
                    SashCase{"OneDifferent", {"Golden", "Golden", "Golden", "Frost", "Golden"}, false},
                    SashCase{"AllDefault", {"default", "default", "default", "default", "default"}, false},
                    SashCase{"AllTheEmptySkin", {"Default", "Default", "Default", "Default", "Default"}, false}),
    [](const testing::TestParamInfo<SashCase>& info) { return std::string(info.param.name); });

// A crowned statue as the content makes it: three crowns, one sash.
std::unique_ptr<engine::GameObject> CrownedStatue() {
    // The crowns and the sash refer to child objects by name, so the names in "children" must
    // match those in the two lists.
    const nlohmann::json json = nlohmann::json::parse(R"({
        "class": "MainStatue", "type": "STATUE",
        "crowns": ["Crown1", "Crown2", "Crown3"], "sashSkins": [{"name": "Golden", "sprite": "Sash"}],
        "colliders": [{"shape": "box", "size": [2, 3], "offset": [0, 1.5], "trigger": true}],
        "children": [{"name": "Crown1"}, {"name": "Crown2"}, {"name": "Crown3"}, {"name": "Sash"}]})");
    return TemplateReader::Read(engine::ContentReader(json, "inline.json"), "Statue");
}

// The plain battle with a crowned statue placed beside the level's own.
struct CrownedStatueBattle : BattleFixture {
    CrownedStatueBattle() : BattleFixture("Plain") {}

    // On the player's side with no income of its own, so all it pays is the sash's.
    void JoinFriendlyWithoutIncome() {
        // The inline template states no health, so it is given here. Init comes last and puts the
        // statue on the player's team with the income already off.
        statue.SetHealth(1000);
        statue.isPassiveIncomeEnabled = false;
        statue.Init(&Friendly());
    }

    // Must stay declared above the statue: members are built in this order, and the next one
    // instantiates this object. The base class is built before both, so the engine already exists.
    std::unique_ptr<engine::GameObject> original = CrownedStatue();
    MainStatue& statue = *engine.world().Instantiate(*original, {7, -3.5f, 0}).GetComponent<MainStatue>();
};

TEST_F(StatueTest, OneCrownShowsTheIncomeUpgradeLevel) {
    CrownedStatueBattle battle;
    MainStatue& statue = battle.statue;
    for (int level : {0, 2}) {
        CampaignData::SetUpgradeLevel("statue_income", level);
        statue.SetUpgrades(statue);
        // Level 2 lights index 1, and level 0 gives -1, which matches no crown, so none shows.
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(statue.crowns[static_cast<size_t>(i)]->activeSelf(), i == level - 1) << "level " << level << " crown " << i;
    }
    // The loop ended with level 2, so this is the crown now on show.
    EXPECT_FLOAT_EQ(statue.crowns[1]->transform().position().z, -3.6f);
}

TEST_F(StatueTest, WithoutMatchingSkinsNoSashShowsAndNoSashGoldIsPaid) {
    CrownedStatueBattle battle;
    MainStatue& statue = battle.statue;
    battle.JoinFriendlyWithoutIncome();
    EXPECT_FALSE(statue.isAllSameSkin) << "a fresh game wears no skins";
    EXPECT_FALSE(statue.sashSkins[0].sprite->activeSelf());
    battle.Start();
    const int gold = battle.Friendly().gold;
    // Long enough to catch a sash payment, which would fall at 13 s, besides the three payments of
    // 5 from the level's own statue.
    battle.RunSeconds(15.1f);
    EXPECT_EQ(battle.Friendly().gold, gold + 5 * 3) << "only the level's own statue pays";
}

TEST_F(StatueTest, TheSashPaysFourEveryTenSecondsAndHealsFiveEveryFive) {
    CrownedStatueBattle battle;
    MainStatue& statue = battle.statue;
    battle.JoinFriendlyWithoutIncome();
    // Set by hand after Init, because joining the team without matching skins leaves it false.
    statue.isAllSameSkin = true;
    // Low enough that two heals of 5 fit below the 1000 maximum and are not cut off.
    statue.health = 900;
    // Silences the level's own statue too, so any change in gold comes from the sash.
    battle.game->friendlyStatue->isPassiveIncomeEnabled = false;
    battle.Start();
    const int gold = battle.Friendly().gold;
    // Just past the first payment at 13 s. The heals at 6.5 and 11.5 s have happened and the next
    // is not due until 16.5 s.
    battle.RunSeconds(13.1f);
    EXPECT_EQ(battle.Friendly().gold, gold + 4) << "the first sash payment after 3 + 10 s";
    EXPECT_FLOAT_EQ(statue.health, 910) << "heals at 6.5 and 11.5 s";
}

// A swordsman hacking at the player's statue in a battle of the real content: each blow throws
// stone chips off the statue, and its numbers pop out of the statue's body, not its plinth.
TEST(StatueHits, ThrowStoneChipsAndShowTheirNumbersAtTheBody) {
    BattleFixture battle("Test/Standard", CONTENT_ROOT);
    engine::Time::SetTimeScale(1);
    Statue& statue = *battle.game->friendlyStatue;
    Unit& hacker = battle.Place(battle.Enemy(), UnitType::BERSERKER, {statue.X() + 1, statue.Y()});
    const engine::Bounds body = statue.collider2d->bounds();
    // The expected height for the numbers, measured from the collider's centre, well above the
    // statue's own position at the plinth.
    const float bodyY = body.center.y + body.extents().y / 1.8f;

    std::set<const HealthTick*> seen;
    std::vector<float> startHeights;
    int chipsSeen = 0;
    // Stops after three numbers, or after 600 frames if the attacker never lands that many, so a
    // failure ends in a check and not in an endless loop.
    for (int frame = 0; frame < 600 && startHeights.size() < 3; ++frame) {
        battle.engine.Frame(engine::Engine::HEADLESS_FRAME_SECONDS);
        // The set remembers which numbers were already met, so each gives its height just once, in
        // the first frame it is seen and before it can drift away.
        for (const HealthTick* tick : battle.engine.world().FindObjectsOfType<HealthTick>())
            if (seen.insert(tick).second) startHeights.push_back(tick->transform().position().y);
        // Live chips are added up anew each frame, so one chip counts many times. The total shows
        // just whether any appeared.
        for (const engine::ParticleEmitter* emitter : battle.engine.world().FindObjectsOfType<engine::ParticleEmitter>())
            if (emitter->gameObject().name == "StoneChips") chipsSeen += emitter->system().ParticleCount();
    }
    ASSERT_LT(statue.health, statue.maxHealth) << "the swordsman hit it";
    ASSERT_FALSE(startHeights.empty());
    for (float y : startHeights) EXPECT_NEAR(y, bodyY, 0.3f) << "the plinth is at " << statue.Y();
    EXPECT_GT(chipsSeen, 0);
    EXPECT_FALSE(hacker.IsDead());
}

}  // namespace
