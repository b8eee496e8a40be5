/*
 * Exercises the mining economy: how miners share a mine, how much a bag holds, when a swing takes
 * gold, which mine is chosen and how gold gets home. Some tests set the miner, its controller and
 * the mine by hand and call one method; others let the running battle move the miner and look at
 * the outcome. They share a fixture that starts the battle and afterwards resets the global
 * upgrade levels and gold rush reader, which would otherwise outlive it.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "../CaseNames.h"
#include "BattleFixture.h"
#include "battle/IncomeText.h"
#include "battle/Mine.h"
#include "battle/Miner.h"
#include "battle/MinerAi.h"
#include "battle/TemplateReader.h"
#include "campaign/core/CampaignData.h"
#include "platform/scene/SpriteRenderer.h"

namespace {

// The fixture level "Mining": four mines a side, no units, no gold; enemy miners carry 1.5
// times the bag and swing 1.5 times as fast (which the whole-number rule makes 1).
class MinerTest : public testing::Test {
protected:
    // The battle is already running when a test body begins, in the parameterized suites derived
    // from this fixture too.
    MinerTest() : battle("Mining") { battle.Start(); }
    // Upgrade levels and the reader hook are static, so without this reset a bag level of 2 set
    // here would carry over into the next test of the same process.
    ~MinerTest() override {
        CampaignData::SetUpgradeLevel("miner_bag", 0);
        CampaignData::SetUpgradeLevel("miner_pickaxe", 0);
        Miner::ReadGoldRush = nullptr;
    }

    Miner& PlaceMiner(Team& team, engine::Vec2 at) {
        return *static_cast<Miner*>(&battle.Place(team, UnitType::MINER, at));
    }
    // The cast is unchecked: it holds only while the miner still has its MinerAi, so don't use it
    // on a miner whose controller has been replaced.
    static MinerAi& AiOf(const Miner& miner) { return *static_cast<MinerAi*>(miner.ai.get()); }
    Mine& MineAt(size_t index) const { return *battle.game->mines.at(index); }
    // Leaves only the listed mines with gold.
    void EmptyAllMinesBut(std::initializer_list<size_t> keep) {
        // Only the gold is zeroed; the mines stay in the list, so MineAt indexes keep their
        // meaning.
        for (size_t i = 0; i < battle.game->mines.size(); ++i)
            if (std::find(keep.begin(), keep.end(), i) == keep.end()) battle.game->mines[i]->gold = 0;
    }
    // Both halves are needed: a reservation counts only while the holder's controller names this
    // mine as its current one. The result of the reservation is dropped, so callers must know that
    // a spot is free.
    static void Claim(Mine& mine, Miner& miner) {
        AiOf(miner).currentMine = &mine;
        mine.ReserveSpotForMiner(&miner);
    }

    BattleFixture battle;
};

// A mine has two spots. Nobody releases them explicitly here; the mine has to notice by itself
// that a holder died, turned to another mine or lost its miner controller.
TEST_F(MinerTest, AThirdMinerFindsNoSpaceUntilAHolderDiesOrTurnsAway) {
    Mine& mine = MineAt(0);
    const engine::Vec2 at = mine.transform().position().xy();
    Miner& first = PlaceMiner(battle.Friendly(), at);
    Miner& second = PlaceMiner(battle.Friendly(), at);
    Miner& third = PlaceMiner(battle.Friendly(), at);
    Claim(mine, first);
    Claim(mine, second);
    EXPECT_FALSE(mine.HasSpaceForMiner(&third));
    EXPECT_FALSE(mine.ReserveSpotForMiner(&third));
    EXPECT_TRUE(mine.HasSpaceForMiner(&second)) << "a holder keeps its own spot";

    first.TakeDamage(5000, 1, nullptr, false, false, Unit::DAMAGE_TYPE::NORMAL);
    EXPECT_TRUE(mine.HasSpaceForMiner(&third)) << "the dead miner's spot is free";
    Claim(mine, third);
    // The second and third miner now hold both spots, so the dead one has no claim left.
    EXPECT_FALSE(mine.HasSpaceForMiner(&first));

    // Only the controller's field changes and the mine isn't told, so the answer below must come
    // from looking at the holder again.
    AiOf(second).currentMine = &MineAt(1);
    Miner& fourth = PlaceMiner(battle.Friendly(), at);
    EXPECT_TRUE(mine.HasSpaceForMiner(&fourth)) << "a miner that turned to another mine left its spot";

    Claim(mine, fourth);
    // After this swap AiOf must not be called on the third miner. The fourth is then the one valid
    // holder left, which the final list confirms.
    third.ai.reset(std::make_unique<Ai>(&third));
    EXPECT_TRUE(mine.HasSpaceForMiner(&second)) << "a fighter's controller holds no spot";
    EXPECT_EQ(mine.Miners(), std::vector<Miner*>{&fourth});
}

// Home is left for the friendly team and right for the enemy, so the first holder works at x − 1
// or x + 1 respectively. Any friendly miner that isn't first in the list, even one without a
// reservation, gets x + 1.
TEST_F(MinerTest, TheFirstListedMinerWorksOnItsHomeSideTheOthersOnTheFarSide) {
    Mine& mine = MineAt(0);
    const engine::Vec3 at = mine.transform().position();
    Miner& first = PlaceMiner(battle.Friendly(), at.xy());
    Miner& second = PlaceMiner(battle.Friendly(), at.xy());
    Miner& stranger = PlaceMiner(battle.Friendly(), at.xy());
    Miner& enemy = PlaceMiner(battle.Enemy(), at.xy());
    Claim(mine, first);
    Claim(mine, second);
    EXPECT_FLOAT_EQ(mine.GetMiningSpotForMiner(&first).x, at.x - 1);
    EXPECT_FLOAT_EQ(mine.GetMiningSpotForMiner(&second).x, at.x + 1);
    EXPECT_FLOAT_EQ(mine.GetMiningSpotForMiner(&stranger).x, at.x + 1) << "not listed: the far side";
    EXPECT_FLOAT_EQ(mine.GetMiningSpotForMiner(&first).y, at.y);

    // Needs a mine nobody holds, so that the enemy miner is first in its list; mine 0 already has
    // two holders.
    Mine& other = MineAt(4);
    const float x = other.transform().position().x;
    Claim(other, enemy);
    EXPECT_FLOAT_EQ(other.GetMiningSpotForMiner(&enemy).x, x + 1) << "the enemy's home side is on the right";
}

struct BagCase {
    const char* name;
    bool friendly;
    int bagLevel;
    float rushIncrease;  // < 0: no gold rush
    int capacity;
};

class BagCapacity : public MinerTest, public testing::WithParamInterface<BagCase> {};

TEST_P(BagCapacity, ComesFromTheTemplateTheUpgradeTheOverrideAndTheGoldRush) {
    const BagCase& c = GetParam();
    // Has to come before the miner is placed, since the upgrade is already part of bagSize once
    // placement returns.
    CampaignData::SetUpgradeLevel("miner_bag", c.bagLevel);
    Team& team = c.friendly ? battle.Friendly() : battle.Enemy();
    if (c.rushIncrease >= 0) {
        // The reader ignores the spell it is given and returns the case's increase. The entry
        // below points at a plain int, so nothing may read it as a Spell; being static, it keeps
        // its address valid through the fixture's teardown.
        Miner::ReadGoldRush = [c](const Spell&) { return Miner::GoldRush{0, c.rushIncrease}; };
        static int power;
        team.spells[ShopData::Item::MINER_GOLD_RUSH] = reinterpret_cast<Spell*>(&power);
    }
    Miner& miner = PlaceMiner(team, {10, -3.5f});
    EXPECT_EQ(miner.BagCapacity(), c.capacity);
    // Tests both sides of the limit: at capacity 140, a bag with 139 still has room and one with
    // 140 is full.
    miner.goldInBag = c.capacity - 1;
    EXPECT_FALSE(miner.IsBagFull());
    miner.goldInBag = c.capacity;
    EXPECT_TRUE(miner.IsBagFull());
}

// Capacity is the bag times (1 + increase). Two upgrade levels lift 100 to 140, and a rush of 1
// doubles that to 280; 0.25 makes 100 into 125. The enemy gets 100 × 1.5 = 150 whatever the
// upgrade level, and 300 with the rush.
INSTANTIATE_TEST_SUITE_P(Cases, BagCapacity,
                         testing::Values(BagCase{"Template", true, 0, -1, 100},
                                         BagCase{"BagUpgradeTwo", true, 2, -1, 140},
                                         BagCase{"UpgradeAndGoldRush", true, 2, 1, 280},
                                         BagCase{"HalfRush", true, 0, 0.25f, 125},
                                         BagCase{"EnemyOverrideIgnoresTheUpgrade", false, 2, -1, 150},
                                         BagCase{"EnemyOverrideAndGoldRush", false, 0, 1, 300}),
                         [](const testing::TestParamInfo<BagCase>& info) { return std::string(info.param.name); });

TEST_F(MinerTest, ABagIsRestoredFromTheTemplateWhenAPooledMinerIsReused) {
    CampaignData::SetUpgradeLevel("miner_bag", 2);
    Miner& miner = PlaceMiner(battle.Friendly(), {10, -3.5f});
    ASSERT_EQ(miner.bagSize, 140);
    // Repeats the initialization on the same object, as reuse from a pool does. Building on the
    // current 140 instead of the template's 100 would push the bag past 140.
    miner.Init(&battle.Friendly());
    EXPECT_EQ(miner.bagSize, 140) << "the upgrade is not applied twice";
}

// Two levels raise the friendly rate from 1 to 1.4, and that fraction is kept. Had the upgrade
// reached the enemy as well, 1.4 × 1.5 = 2.1 would give 2, so the expected 1 also shows that it
// doesn't.
TEST_F(MinerTest, ThePickaxeUpgradeSpeedsFriendlyMinersAndTheOverrideKeepsWholeNumbers) {
    CampaignData::SetUpgradeLevel("miner_pickaxe", 2);
    EXPECT_FLOAT_EQ(PlaceMiner(battle.Friendly(), {10, -3.5f}).MiningRate(), 1.4f);
    EXPECT_FLOAT_EQ(PlaceMiner(battle.Enemy(), {30, -3.5f}).MiningRate(), 1) << "1 × 1.5 keeps its whole part";
}

TEST_F(MinerTest, AMineGivesWhatItHasShrinksItsPileAndDeactivatesWhenEmpty) {
    const nlohmann::json json = nlohmann::json::parse(R"({
        "class": "Mine", "gold": 30, "goldToScale": "Pile",
        "children": [{"name": "Pile", "scale": [2, 2]}]})");
    std::unique_ptr<engine::GameObject> original = TemplateReader::Read(engine::ContentReader(json, "inline.json"), "Mine");
    Mine& mine = *battle.engine.world().Instantiate(*original, {20, -3, 0}).GetComponent<Mine>();
    battle.RunFixedSteps(1);
    EXPECT_EQ(mine.ExtractGold(25), 25);
    // The pile shrinks with the share of gold left: 30 − 25 = 5, so its template scale of 2
    // becomes 2 × 5/30, about 0.33.
    EXPECT_FLOAT_EQ(mine.goldToScale->transform().localScale.x, 2 * 5.0f / 30);
    EXPECT_EQ(mine.ExtractGold(25), 5);
    EXPECT_FALSE(mine.HasGold());
    EXPECT_FALSE(mine.gameObject().activeSelf());
    // An empty mine, though already deactivated, can still be asked and gives nothing.
    EXPECT_EQ(mine.ExtractGold(25), 0);
}

TEST_F(MinerTest, AnEmptyMineIsLeftForTheNextOneWithGold) {
    EmptyAllMinesBut({0, 2});
    Mine& first = MineAt(0);
    Mine& next = MineAt(2);
    // Less than a bag of 100, so the miner runs the mine dry while it still has room and must look
    // for another one.
    first.gold = 30;
    Miner& miner = PlaceMiner(battle.Friendly(), first.transform().position().xy() + engine::Vec2(-1, 0));
    // The step limit turns a miner that never digs into a failed assertion instead of an endless
    // loop.
    for (int i = 0; i < 60 * 20 && first.HasGold(); ++i) battle.RunFixedSteps(1);
    ASSERT_FALSE(first.HasGold()) << "the miner emptied the first mine";
    EXPECT_FALSE(first.gameObject().activeSelf());
    // Gives the controller one more step to see that its mine is empty and pick again.
    battle.RunFixedSteps(1);
    EXPECT_EQ(AiOf(miner).currentMine, &next);
    battle.RunSeconds(20);
    EXPECT_LT(next.gold, 2500) << "and works the next one";
}

TEST_F(MinerTest, ASwingTakesNoMoreThanTheBagHoldsAndOnlyWithinReach) {
    Mine& mine = MineAt(0);
    const engine::Vec2 at = mine.transform().position().xy();
    Miner& miner = PlaceMiner(battle.Friendly(), at + engine::Vec2(-1, 0));
    // The target is set by hand and Mine is called directly, so no controller decision takes part
    // in the result.
    miner.targetMine = &mine;
    // Leaves room for 10, so the swing must stop there and the mine falls from 2500 to 2490.
    miner.goldInBag = 90;
    miner.Mine();
    EXPECT_EQ(miner.goldInBag, 100);
    EXPECT_EQ(mine.gold, 2490);
    miner.Mine();
    EXPECT_EQ(miner.goldInBag, 100) << "a full bag takes nothing";

    miner.goldInBag = 0;
    // Three units away is well outside the reach of 1.5, so the swing must take nothing although
    // the bag is empty.
    miner.SetPosition({at + engine::Vec2(-3, 0), 0});
    miner.Mine();
    EXPECT_EQ(miner.goldInBag, 0) << "out of reach";
}

struct ReachCase {
    float dx, dy;
    bool canMine;
};

class MiningReach : public MinerTest, public testing::WithParamInterface<ReachCase> {};

// Depth equals height, so the height difference counts twice: dx² + 2·dy² ≤ 2.25.
TEST_P(MiningReach, CountsTheHeightDifferenceTwice) {
    Mine& mine = MineAt(0);
    const engine::Vec2 at = mine.transform().position().xy();
    Miner& miner = PlaceMiner(battle.Friendly(), at + engine::Vec2(GetParam().dx, GetParam().dy));
    EXPECT_EQ(miner.CanMine(&mine), GetParam().canMine);
}

// The rows sit close to the limit: 1.49² = 2.22 is in and 1.51² = 2.28 out; 2 × 1.06² = 2.25 is
// just in. For (1, 0.8) the doubled height gives 1 + 1.28 = 2.28, out of reach, where a flat
// distance of 1.64 would pass.
INSTANTIATE_TEST_SUITE_P(Cases, MiningReach,
                         testing::Values(ReachCase{1.49f, 0, true}, ReachCase{-1.51f, 0, false},
                                         ReachCase{0, 1.06f, true}, ReachCase{0, -1.07f, false},
                                         ReachCase{1, 0.8f, false}, ReachCase{1, 0.55f, true}),
                         [](const auto& info) {
                             return casenames::CaseName("Dx", info.param.dx, "Dy", info.param.dy);
                         });

struct ChoiceCase {
    float laterMineFartherBy;  // fraction of the first mine's distance
    bool choosesTheLaterMine;
};

class MineChoice : public MinerTest, public testing::WithParamInterface<ChoiceCase> {};

TEST_P(MineChoice, ALaterMineUpToTwentyPercentFartherStillWins) {
    EmptyAllMinesBut({0, 1});
    const float y = -3.5f;
    Mine& first = MineAt(0);
    Mine& later = MineAt(1);
    first.transform().SetPosition({15, y, y});
    // The miner stands at x 10, so the first mine is 5 away and the limit for the later one is 6:
    // 0.19 puts it at 5.95 and it wins, 0.25 puts it at 6.25 and it loses.
    later.transform().SetPosition({15 + 5 * GetParam().laterMineFartherBy, y, y});
    Miner& miner = PlaceMiner(battle.Friendly(), {10, y});
    AiOf(miner).UpdateMineTarget();
    EXPECT_EQ(AiOf(miner).currentMine, GetParam().choosesTheLaterMine ? &later : &first);
    // Choosing a mine must also reserve a spot there, not just set currentMine.
    EXPECT_TRUE((GetParam().choosesTheLaterMine ? later : first).MinerAlreadyHasSpot(&miner));
}

INSTANTIATE_TEST_SUITE_P(Cases, MineChoice,
                         testing::Values(ChoiceCase{0.1f, true}, ChoiceCase{0.19f, true}, ChoiceCase{0.25f, false},
                                         ChoiceCase{-0.2f, true}),
                         [](const auto& info) {
                             return casenames::CaseName("FartherBy", info.param.laterMineFartherBy);
                         });

TEST_F(MinerTest, AMinerFillsItsBagCarriesItHomeAndDropsItOffAtTheWall) {
    Miner& miner = *static_cast<Miner*>(battle.Friendly().BuildUnit(UnitType::MINER, true));
    int mineGold = 0;
    // Summed over all mines, because the test doesn't fix which one the miner picks.
    for (const Mine* mine : battle.game->mines) mineGold += mine->gold;
    bool incomeShown = false;
    // Steps single frames so that a short-lived income text can't slip by, and stops at the first
    // drop-off or after 3600 frames.
    for (int frame = 0; frame < 60 * 60 && battle.Friendly().goldMined == 0; ++frame) {
        battle.engine.Frame(engine::Engine::HEADLESS_FRAME_SECONDS);
        for (const IncomeText* text : battle.engine.world().FindObjectsOfType<IncomeText>())
            incomeShown = incomeShown || text->text == "+100";
    }
    ASSERT_EQ(battle.Friendly().goldMined, 100) << "one full bag";
    EXPECT_EQ(miner.goldInBag, 0);
    const float wallX = battle.Friendly().wall->transform().position().x;
    EXPECT_LT(std::fabs(miner.X() - wallX), 1.1f) << "dropped off at the wall";
    int mineGoldAfter = 0;
    for (const Mine* mine : battle.game->mines) mineGoldAfter += mine->gold;
    // No gold may appear or vanish on the way: the mines lost exactly what the team gained.
    EXPECT_EQ(mineGold - mineGoldAfter, 100);
    // The text may show up only after the frame in which goldMined changed, so one more frame is
    // watched.
    battle.engine.Frame(engine::Engine::HEADLESS_FRAME_SECONDS);
    for (const IncomeText* text : battle.engine.world().FindObjectsOfType<IncomeText>())
        incomeShown = incomeShown || text->text == "+100";
    EXPECT_TRUE(incomeShown) << "the player sees the income";
}

TEST_F(MinerTest, AGarrisonCallsAMiningMinerInside) {
    Mine& mine = MineAt(0);
    Miner& miner = PlaceMiner(battle.Friendly(), mine.transform().position().xy() + engine::Vec2(-1, 0));
    Claim(mine, miner);
    battle.RunSeconds(0.3f);
    ASSERT_TRUE(miner.IsMining());
    EXPECT_FALSE(miner.CanRun()) << "a mining miner stands still";
    battle.Friendly().Garrison();
    // Checked before any further step: the order itself must free the miner from its mining
    // stance.
    EXPECT_TRUE(miner.CanRun());
    battle.RunSeconds(8);
    const float wallX = battle.Friendly().wall->transform().position().x;
    EXPECT_LT(miner.X(), wallX) << "inside the castle";
}

// The drop-off shows its coins on the field's own layer, whatever layer the effect was made on.
TEST_F(MinerTest, GoldDroppedOffAtTheWallShowsItsCoinsOnTheStage) {
    const float wallX = battle.Friendly().wall->transform().position().x;
    Miner& miner = PlaceMiner(battle.Friendly(), {wallX + 0.5f, -3.5f});
    miner.goldInBag = 50;
    battle.RunFixedSteps(2);
    ASSERT_EQ(miner.goldInBag, 0) << "dropped off";
    const engine::GameObject* coins = nullptr;
    // Matches by name prefix, so anything appended to the effect's name doesn't matter.
    for (const engine::SpriteRenderer* sprite : battle.engine.world().FindObjectsOfType<engine::SpriteRenderer>())
        if (sprite->gameObject().name.rfind("Gold Drop Off", 0) == 0) coins = &sprite->gameObject();
    ASSERT_NE(coins, nullptr);
    EXPECT_EQ(coins->GetComponent<engine::SpriteRenderer>()->sortingLayer, "Stage");
    EXPECT_NEAR(coins->transform().position().y, miner.Y() + 0.5f, 0.1f) << "over the miner";
}

}  // namespace
