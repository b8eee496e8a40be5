/*
 * Checks the game's real content against the names and parts the unit classes look up by string,
 * so that a renamed animation, bone, slot attachment or effect fails here and not in the middle of
 * a battle. The tests load templates straight from the content folders and inspect them without
 * starting a battle. The helpers answer yes or no from a template's skeleton data, and the tests
 * pick the checks for a template by the class of its Unit component. The unit kinds must be
 * registered before templates are loaded, which SetUp takes care of.
 */
#include <gtest/gtest.h>

#include <set>

#include "UnitField.h"
#include "battle/BattleContentNames.h"
#include "battle/TemplateReader.h"
#include "platform/scene/SkeletonAnimation.h"
#include "units/Archer.h"
#include "units/Arrow.h"
#include "units/BattleEffect.h"
#include "units/Berserker.h"
#include "units/Druid.h"
#include "units/GroundSlam.h"
#include "units/Ilvane.h"
#include "units/Jotun.h"
#include "units/SpearUpgradePicker.h"
#include "units/Valkyrie.h"

namespace {

// Every name the unit kinds ask the game's content for is there.
class KindsContentTest : public testing::Test {
protected:
    // The kinds are registered and the old configuration dropped before the content root changes,
    // so numbers read under another root are not mixed with this content.
    void SetUp() override {
        UnitKinds::Register();
        Units::Config::Unload();
        engine::Resources::SetRoot(GAME_CONTENT);
    }
    // Drops the configuration again, so the next test in this process does not go on with the
    // numbers of the game's content.
    void TearDown() override { Units::Config::Unload(); }

    // The object must have a skeleton somewhere below it; the result is dereferenced without a
    // check.
    static const engine::SkeletonData& DataOf(const engine::GameObject& object) {
        return *object.GetComponentInChildren<engine::SkeletonAnimation>(true)->skeletonData();
    }
    static bool HasAnimation(const engine::GameObject& object, const std::string& name) {
        return DataOf(object).FindAnimation(name) != nullptr;
    }
    // False both when the animation is missing and when it has no event named Hit. A blow, throw
    // or spell that waits for that event would play and do nothing.
    static bool HasHit(const engine::GameObject& object, const std::string& name) {
        const engine::Animation* animation = DataOf(object).FindAnimation(name);
        if (!animation) return false;
        for (const engine::Event& key : animation->Events().Events())
            if (key.Name() == "Hit") return true;
        return false;
    }
    // Whether any skin of the skeleton has this attachment for the slot.
    static bool HasAttachment(const engine::GameObject& object, const std::string& slot, const std::string& name) {
        // A skeleton of its own is built from the shared data, so trying an attachment leaves the
        // template as it was. The answer is whether SetAttachment found the name.
        engine::Skeleton skeleton(object.GetComponentInChildren<engine::SkeletonAnimation>(true)->skeletonData());
        return skeleton.SetAttachment(slot, name);
    }
    // Loads what lies under Units and keeps only the objects that carry a Unit. The shared
    // pointers keep the templates alive while a test holds raw pointers to their components.
    static std::vector<std::shared_ptr<const engine::GameObject>> UnitTemplates() {
        std::vector<std::shared_ptr<const engine::GameObject>> templates;
        for (const std::string& path : engine::Resources::List("Units")) {
            std::shared_ptr<const engine::GameObject> original = TemplateReader::Load(path);
            if (original->GetComponent<Unit>()) templates.push_back(original);
        }
        return templates;
    }
};

TEST_F(KindsContentTest, EveryUnitTypeHasATemplate) {
    // A set counts a type as 0 or 1, so the check asks for at least one template per type; several
    // templates of one type are allowed.
    std::set<UnitType> types;
    for (const auto& original : UnitTemplates()) types.insert(original->GetComponent<Unit>()->type);
    for (int t = 0; t < UNIT_TYPE_COUNT; ++t)
        EXPECT_EQ(types.count(static_cast<UnitType>(t)), 1u) << BattleContentNames::Name(static_cast<UnitType>(t));
}

TEST_F(KindsContentTest, TheKindsOwnAnimationsAndEventsExist) {
    for (const auto& original : UnitTemplates()) {
        const Unit* unit = original->GetComponent<Unit>();
        const std::string name = original->name;
        // The casts also match derived classes, so a template goes through the checks of each
        // class its unit inherits from, and a unit of none of them passes through untouched.
        if (const auto* sword = dynamic_cast<const Berserker*>(unit)) {
            // Checked on its own because the loop below would pass without a single look if the
            // list were empty.
            EXPECT_FALSE(sword->jumpAttackAnimations.empty()) << name;
            for (const std::string& jump : sword->jumpAttackAnimations) EXPECT_TRUE(HasHit(*original, jump)) << name << ": " << jump;
            EXPECT_NE(sword->rageParticleEffect, nullptr) << name;
        }
        if (const auto* archer = dynamic_cast<const Archer*>(unit)) {
            for (const char* code : {Archer::HOLD_ANIMATION, Archer::RUN_ANIMATION, Archer::WALK_ANIMATION})
                EXPECT_TRUE(HasAnimation(*original, code)) << name << ": " << code;
            EXPECT_TRUE(HasAttachment(*original, Unit::SLOT_HEAD, Archer::CASTLE_ARCHER_HEAD)) << name;
            EXPECT_EQ(archer->castleArcherQuiverUpgrades.size(), 4u) << name << ": one per castle upgrade level";
            EXPECT_EQ(archer->castleArcherBowUpgrades.size(), 4u) << name;
            for (const std::string& quiver : archer->castleArcherQuiverUpgrades)
                EXPECT_TRUE(HasAttachment(*original, Unit::SLOT_QUIVER, quiver)) << name << ": " << quiver;
            for (const std::string& bow : archer->castleArcherBowUpgrades)
                EXPECT_TRUE(HasAttachment(*original, Unit::SLOT_WEAPON, bow)) << name << ": " << bow;
            // FindBone gives an index, and 0 is a valid one, so the test is for not negative
            // rather than for not zero.
            EXPECT_GE(DataOf(*original).FindBone(Archer::AIM_BONE), 0) << name;
        }
        if (const auto* spear = dynamic_cast<const Valkyrie*>(unit)) {
            EXPECT_TRUE(HasHit(*original, spear->spearThrowAnimation)) << name;
            EXPECT_TRUE(HasAttachment(*original, Unit::SLOT_WEAPON, spear->sword)) << name;
            EXPECT_NE(spear->madnessEffect, nullptr) << name;
        }
        if (const auto* druid = dynamic_cast<const Druid*>(unit)) {
            EXPECT_TRUE(HasHit(*original, druid->stunAnimation)) << name;
            EXPECT_TRUE(HasHit(*original, druid->summonAnimation)) << name;
        }
        if (const auto* healer = dynamic_cast<const Ilvane*>(unit)) {
            EXPECT_TRUE(HasHit(*original, healer->healingAnimation)) << name;
        }
        // Arrows and spears leave from the forearm; the ice giant's smoke waves too.
        const bool launches = dynamic_cast<const Archer*>(unit) || dynamic_cast<const Valkyrie*>(unit) ||
                              dynamic_cast<const Jotun*>(unit);
        if (launches) {
            EXPECT_GE(DataOf(*original).FindBone(Arrow::LAUNCH_BONE), 0) << name;
        }
    }
}

TEST_F(KindsContentTest, TheEffectsTheKindsTakeExistWithTheirParts) {
    // Keyed by the object's own name and not by its path, as the names below are object names. If
    // two files used one name, the later one would replace the earlier.
    std::map<std::string, std::shared_ptr<const engine::GameObject>> effects;
    for (const std::string& path : engine::Resources::List("Effects")) {
        std::shared_ptr<const engine::GameObject> original = TemplateReader::Load(path);
        effects[original->name] = original;
    }
    for (const char* name : {"Arrow", "Spear"}) {
        // This has to stop the test: effects[name] on a missing key would insert a null pointer,
        // and the next line would go through it.
        ASSERT_TRUE(effects.count(name)) << name;
        EXPECT_NE(effects[name]->GetComponent<Arrow>(), nullptr) << name;
    }
    ASSERT_TRUE(effects.count("Spear"));
    const auto* picker = effects["Spear"]->GetComponentInChildren<SpearUpgradePicker>(true);
    ASSERT_NE(picker, nullptr);
    // Spear 1 is an index counted from 0, so the list needs at least two entries.
    EXPECT_GE(picker->spears.size(), 2u) << "the throw shows spear 1";
    ASSERT_TRUE(effects.count("GroundSlam"));
    EXPECT_NE(effects["GroundSlam"]->GetComponent<GroundSlam>(), nullptr);
    for (const char* name : {"ArrowFlame", "ArrowImpact", "Blood", "BlockTick", "SnowFlake", "FireWave",
                             "ExplosionGroundScorch", "LightningEffect", "Healing", "IlvaneDeath", "SmokeWave"}) {
        ASSERT_TRUE(effects.count(name)) << name;
        const auto* effect = effects[name]->GetComponent<BattleEffect>();
        ASSERT_NE(effect, nullptr) << name << " must put itself back into its pool";
        // The name is a char pointer, so it is turned into a string to compare the text and not
        // the address.
        if (std::string(name) != "ArrowFlame") {
            EXPECT_GT(effect->lifetime, 0) << name << " (the fire trail lives as long as its arrow)";
        }
    }
    // Healing was asserted in the loop above, so this lookup finds a real template with a
    // BattleEffect.
    EXPECT_TRUE(effects["Healing"]->GetComponent<BattleEffect>()->canFollow);
}

}  // namespace
