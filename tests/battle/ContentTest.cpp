/*
 * Checks the shipped content against the names the battle code looks up, without running a battle.
 * Each test lists or loads templates through the resource root and then asks their skeleton data
 * for animations, events, skins and slots; the last one loads the levels. The unit kinds and level
 * classes must be registered before a template or level is read, which SetUp does for each test.
 * Lower bounds on the number of units and levels stop an empty listing from passing.
 */
#include <gtest/gtest.h>

#include "BattleFixture.h"
#include "battle/LevelFactory.h"
#include "battle/Miner.h"
#include "platform/scene/SkeletonAnimation.h"
#include "battle/TemplateReader.h"

namespace {

// Every name the battle asks the content for is there: the animation lists of each unit
// template, the animations the code plays by name, the events that land hits and swings.
class ContentNamesTest : public testing::Test {
protected:
    void SetUp() override {
        engine::Resources::SetRoot(CONTENT_ROOT);
        UnitKinds::Register();
        CampaignLevels::Register();
        SiegeLevels::Register();
    }

    // The true argument also searches inactive children. The pointer returned is not an owner: it
    // is good while the object and its skeleton live, and null when there is no skeleton.
    static const engine::SkeletonData* DataOf(const engine::GameObject& object) {
        auto* skeleton = object.GetComponentInChildren<engine::SkeletonAnimation>(true);
        return skeleton ? skeleton->skeletonData().get() : nullptr;
    }
    static bool HasEvent(const engine::Animation& animation, const std::string& name) {
        for (const engine::Event& key : animation.Events().Events())
            if (key.Name() == name) return true;
        return false;
    }
};

TEST_F(ContentNamesTest, EveryAnimationAUnitNamesIsInItsSkeleton) {
    int units = 0;
    for (const std::string& path : engine::Resources::List("Units")) {
        // This shared pointer has to stay in scope for the loop body, since the unit and the
        // skeleton data are plain pointers into the template.
        std::shared_ptr<const engine::GameObject> original = TemplateReader::Load(path);
        const Unit* unit = original->GetComponent<Unit>();
        // Templates in the folder that carry no unit are passed over and do not count towards the
        // total below.
        if (!unit) continue;
        const engine::SkeletonData* data = DataOf(*original);
        ASSERT_NE(data, nullptr) << path << " has no skeleton";
        // Statues must have a skeleton, but the demands on animations, events and slots do not
        // apply to them. The check stands after the skeleton check for that reason.
        if (unit->type == UnitType::STATUE) continue;
        ++units;
        std::vector<std::string> names;
        for (const auto* list : {&unit->runAnimations, &unit->runWhileBlockingAnimations, &unit->standAnimations,
                                 &unit->standWhileBlockingAnimations, &unit->attackAnimations,
                                 &unit->attackAnimationsSecondLine, &unit->attackWhileBlockingAnimations,
                                 &unit->deathAnimations, &unit->blockAnimations, &unit->idleAnimations,
                                 &unit->fallAnimations, &unit->headShotDeathAnimations,
                                 &unit->headShotSpearDeathAnimations})
            names.insert(names.end(), list->begin(), list->end());
        // These single names are optional, so an empty one means the unit does not use that
        // animation. Names inside the lists get no such allowance: an empty entry there is looked
        // up and fails.
        for (const std::string& name : {unit->headShotFrontDeathAnimation, unit->headShotSpearFrontDeathAnimation,
                                        unit->unitSelectedAnimation, unit->neutralAnimationAfterBlocking})
            if (!name.empty()) names.push_back(name);
        if (const auto* miner = dynamic_cast<const Miner*>(unit))
            names.insert(names.end(), miner->mineAnimations.begin(), miner->mineAnimations.end());
        // Expectations rather than assertions, so that one run reports all the missing names of
        // all units.
        for (const std::string& name : names) EXPECT_NE(data->FindAnimation(name), nullptr) << path << ": " << name;
        EXPECT_FALSE(unit->standAnimations.empty()) << path;
        EXPECT_FALSE(unit->runAnimations.empty()) << path;
        EXPECT_FALSE(unit->deathAnimations.empty()) << path;
        // An attack without a "Hit" event would play but never land a blow. The assertion inside
        // guards the dereference that follows it.
        for (const std::string& attack : unit->attackAnimations) {
            const engine::Animation* animation = data->FindAnimation(attack);
            ASSERT_NE(animation, nullptr);
            EXPECT_TRUE(HasEvent(*animation, "Hit")) << path << ": " << attack << " lands no hit";
        }
        if (!unit->enemySkin.empty()) {
            EXPECT_NE(data->FindSkin(unit->enemySkin), nullptr) << path;
        }
        // The lookup gives an index, and a negative one means the slot is missing; index 0 is
        // valid.
        EXPECT_GE(data->FindSlot("root"), 0) << path << ": the selection star's slot";
    }
    EXPECT_GE(units, 2);
}

TEST_F(ContentNamesTest, TheCheersTheBattlePlaysByTypeExist) {
    // These two names are spelled out here rather than read from the template, so they have to be
    // kept in step with the battle code by hand.
    const std::vector<std::pair<UnitType, std::string>> cheers = {{UnitType::BERSERKER, "Berserker-Control-Unit1"},
                                                                  {UnitType::MINER, "Peasant-Control-Unit1"}};
    for (const std::string& path : engine::Resources::List("Units")) {
        std::shared_ptr<const engine::GameObject> original = TemplateReader::Load(path);
        const Unit* unit = original->GetComponent<Unit>();
        if (!unit) continue;
        for (const auto& [type, cheer] : cheers)
            if (unit->type == type) {
                EXPECT_NE(DataOf(*original)->FindAnimation(cheer), nullptr) << path;
            }
    }
}

TEST_F(ContentNamesTest, MiningSwingsRaiseTheMineEvent) {
    const auto* miner = TemplateReader::Load("Units/Miner")->GetComponent<Miner>();
    ASSERT_NE(miner, nullptr);
    const engine::SkeletonData* data = DataOf(miner->gameObject());
    for (const std::string& name : miner->mineAnimations) EXPECT_TRUE(HasEvent(*data->FindAnimation(name), "Mine"));
}

TEST_F(ContentNamesTest, EveryLevelLoads) {
    int levels = 0;
    for (const std::string& path : engine::Resources::List("Levels")) {
        // The loader takes a name relative to the folder: "Levels/Test/Standard" is loaded as
        // "Test/Standard".
        const std::string name = path.substr(std::string("Levels/").size());
        EXPECT_NO_THROW(LevelFactory::Load(name)) << path;
        ++levels;
    }
    EXPECT_GE(levels, 3);
}

}  // namespace
