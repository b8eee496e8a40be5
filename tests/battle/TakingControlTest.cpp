/*
 * Runs a battle on the real content, places a friendly unit near the camera, clicks it through
 * simulated mouse input and checks what the player then sees. The helper owns the battle, and its
 * calls have an order: place the unit, click it, and only then read the interface's selected unit
 * and look for effects. One test searches the unit's own children for the expected effect, the
 * other looks at the star that belongs to the battle.
 */
#include <gtest/gtest.h>

#include <string>

#include "../CaseNames.h"
#include "BattleFixture.h"
#include "battle_ui/UserInterface.h"
#include "platform/scene/CameraComponent.h"
#include "platform/scene/ParticleEmitter.h"
#include "platform/scene/SkeletonAnimation.h"

namespace {

// Taking one of the player's units by a click, in a battle of the real content.
class TakingControl {
public:
    TakingControl() : battle("Test/Standard", CONTENT_ROOT) {
        battle.Start();
        battle.engine.input().SetTouchSupported(false);
    }

    // The x comes from where the camera is at this moment, so a camera at x 10 puts the unit at
    // 12; a later camera move is not followed.
    Unit& PlaceInView(UnitType type) {
        const float x = Game::CameraPosition().x + 2;
        Unit& unit = battle.Place(battle.Friendly(), type, {x, -3.6f});
        battle.RunFixedSteps(2);
        return unit;
    }

    // Press and release each get a frame of their own. If both were set before a single frame, no
    // frame would see the button held and there would be no click.
    void ClickOn(const Unit& unit) {
        engine::Input& input = battle.engine.input();
        input.SetMousePosition(battle.game->mainCamera->WorldToScreen(unit.Position2D()));
        input.SetMouseButton(0, true);
        battle.engine.RunFrames(1);
        input.SetMouseButton(0, false);
        battle.engine.RunFrames(1);
    }

    BattleFixture battle;
};

struct SelectCase {
    std::string name;
    UnitType type;
    const char* effect;
};

void PrintTo(const SelectCase& c, std::ostream* os) { *os << c.name; }

class TakingAUnit : public testing::TestWithParam<SelectCase> {};

// The effect is the content's own, rings and sparkles at the unit's feet that go along with it.
TEST_P(TakingAUnit, ShowsTheSelectionEffectOnIt) {
    TakingControl field;
    Unit& unit = field.PlaceInView(GetParam().type);
    field.ClickOn(unit);
    ASSERT_EQ(UserInterface::SelectedUnit(), &unit);
    // Stays null when no active child has the name, and the assertion below then ends the test
    // before the pointer is used.
    const engine::GameObject* shown = nullptr;
    for (const auto& child : unit.gameObject().Children())
        if (child->name == GetParam().effect && child->activeInHierarchy()) shown = child.get();
    ASSERT_NE(shown, nullptr) << GetParam().effect << " on the unit";
    EXPECT_NEAR(engine::Vec2::Distance(shown->transform().position().xy(), unit.Position2D()), 0, 0.05f);
    EXPECT_FALSE(shown->GetComponentsInChildren<engine::ParticleEmitter>().empty());
}

INSTANTIATE_TEST_SUITE_P(Kinds, TakingAUnit,
                         testing::Values(SelectCase{"Sword", UnitType::BERSERKER, "UnitSelect"},
                                         SelectCase{"LeaderGiant", UnitType::GIANT_LEADER, "UnitSelectLarge"}),
                         casenames::ByName);

// One star marks the controlled unit: the battle's marker floating over it, none on its figure.
TEST(TakingControlStar, OneStarFloatsOverTheControlledUnit) {
    TakingControl field;
    Unit& unit = field.PlaceInView(UnitType::GIANT_LEADER);
    field.ClickOn(unit);
    ASSERT_EQ(UserInterface::SelectedUnit(), &unit);
    field.battle.engine.RunFrames(10);
    EXPECT_TRUE(field.battle.game->star->activeInHierarchy());
    const engine::Slot* figureStar = unit.skeletonAnimation->skeleton().FindSlot("root");
    ASSERT_NE(figureStar, nullptr) << "the figure has a star slot";
    EXPECT_EQ(figureStar->GetAttachment(), nullptr);
}

}  // namespace
