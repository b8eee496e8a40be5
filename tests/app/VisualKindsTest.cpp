/*
 * Checks that visual components can be named in content, filled from JSON and used in a world, and
 * that bad fields are refused with an error that names them. Battle content is read by
 * ReadTemplate into a free-standing object, which a world then copies with Instantiate; screen
 * content is built straight into the world by BuildScreen. The classes have to be registered
 * before either reader meets their names, so every test registers them first, many times over in
 * one process.
 */
#include "app/VisualKinds.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/visuals/AnimationActions.h"
#include "app/visuals/GutSpinner.h"
#include "app/visuals/SkeletonAnimationRandomator.h"
#include "app/visuals/SkeletonSlots.h"
#include "battle/TemplateReader.h"
#include "platform/ContentError.h"
#include "platform/ContentReader.h"
#include "platform/Engine.h"
#include "platform/World.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiLayout.h"

namespace {

// The JSON comes from memory and the path is only a label for the reader. The caller owns the
// result, which belongs to no world yet.
std::unique_ptr<engine::GameObject> ReadTemplate(const nlohmann::json& object) {
    return TemplateReader::Read(engine::ContentReader(object, "Effects/Look.json"), "Look");
}

class VisualKind : public testing::TestWithParam<std::string> {
protected:
    void SetUp() override { VisualKinds::Register(); }
};

// Each one can be named in content, and a world can copy what was read.
TEST_P(VisualKind, IsReadFromContentAndCopiedIntoAWorld) {
    std::unique_ptr<engine::GameObject> read = ReadTemplate({{"name", "Look"}, {"class", GetParam()}});
    // Exactly one: the named class must be there and bring no other component with it.
    ASSERT_EQ(read->Components().size(), 1u);
    engine::Engine engine;
    EXPECT_NO_THROW(engine.world().Instantiate(*read));
}

// The names come from the code's own list, so a kind added there is tested without a change here.
// gtest asks for them before any SetUp runs, so Names() must work without Register(). Each also
// becomes part of a test's name, which allows only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Names, VisualKind, testing::ValuesIn(VisualKinds::Names()),
                         [](const auto& info) { return info.param; });

TEST(VisualKinds, AFieldIsReadWithItsRange) {
    VisualKinds::Register();
    std::unique_ptr<engine::GameObject> read = ReadTemplate({{"name", "Look"}, {"class", "GutSpinner"}, {"turnSpeed", 45}});
    EXPECT_EQ(read->GetComponent<GutSpinner>()->turnSpeed, 45);
    try {
        // Far beyond the range of the field. Reaching FAIL means nothing was thrown, and the
        // message is searched only for the field's name, so its wording may change.
        ReadTemplate({{"name", "Look"}, {"class", "GutSpinner"}, {"turnSpeed", 1e9}});
        FAIL() << "accepted";
    } catch (const engine::ContentError& error) {
        EXPECT_NE(std::string(error.what()).find("turnSpeed"), std::string::npos) << error.what();
    }
}

engine::GameObject& BuildScreen(engine::World& world, const nlohmann::json& screen) {
    return engine::UiLayout::Build(engine::ContentReader(screen, "UI/Sky.json"), world);
}

// A screen's cloud drifts in canvas units (its rectangle places it) and comes back after its
// stretch, so it never leaves the screen for good.
TEST(VisualKindsOnScreens, ACloudListedByAScreenDriftsAndComesBack) {
    VisualKinds::Register();
    engine::Engine engine;
    engine::GameObject& screen = BuildScreen(engine.world(), nlohmann::json::parse(R"({"name": "Sky", "children": [
        {"name": "Cloud", "position": [100, 0],
         "components": [{"class": "CloudMovePosition", "speedInMetersPerSecond": 30, "wrapAfter": 45}]}]})"));
    const auto& rect = *screen.FindChild("Cloud")->GetComponent<engine::RectTransform>();
    // 60 frames are one second: 100 − 30 = 70. After two seconds it would be at 40, and the 45
    // given back make 85. The tolerance is a little over the 0.5 units of one frame.
    engine.RunFrames(60);
    EXPECT_NEAR(rect.anchoredPosition.x, 70, 0.6f);
    engine.RunFrames(60);
    EXPECT_NEAR(rect.anchoredPosition.x, 85, 0.6f) << "60 units drifted, 45 of them given back";
}

// The JSON names neither a group nor an object to scale, so the component must find both on the
// object it sits on.
TEST(VisualKindsOnScreens, ATitleFadeInOnAScreenTakesItsOwnGroupAndScale) {
    VisualKinds::Register();
    engine::Engine engine;
    engine::GameObject& screen = BuildScreen(engine.world(), nlohmann::json::parse(R"({"name": "Title", "canvasGroup": {},
        "components": [{"class": "TitleFadeIn", "_initialAlpha": 0, "_initialScale": 0.5, "_maxScale": 1, "_timeTillShown": 2}]})"));
    // One frame to start and sixty for one second of the two, which is halfway.
    engine.RunFrames(61);
    EXPECT_NEAR(screen.GetComponent<engine::CanvasGroup>()->alpha, 0.5f, 0.02f);
    EXPECT_NEAR(screen.transform().localScale.x, 0.75f, 0.01f);
}

TEST(VisualKindsOnScreens, AFieldTheComponentDoesNotListIsAnError) {
    VisualKinds::Register();
    engine::Engine engine;
    try {
        BuildScreen(engine.world(), nlohmann::json::parse(
            R"({"name": "Sky", "components": [{"class": "CloudMovePosition", "speed": 3}]})"));
        FAIL() << "accepted";
    } catch (const engine::ContentError& error) {
        EXPECT_EQ(error.file(), "UI/Sky.json");
        // The path includes the place in the list, which tells apart several components on one
        // object.
        EXPECT_EQ(error.field(), "components[0].speed");
    }
}

// The list fields of battle content: a figure's slots and an animation's named actions.
TEST(VisualKinds, ListsOfRecordsAreReadFromContent) {
    VisualKinds::Register();
    std::unique_ptr<engine::GameObject> read = ReadTemplate(nlohmann::json::parse(R"({"name": "Look", "children": [
        {"name": "Figure", "class": "SkeletonSlots", "slotSettings": [{"slot": "hand", "attachment": "Axe"}]},
        {"name": "Flash", "class": "AnimationActions",
         "events": [{"name": "Hit", "show": ["Spark"], "hide": ["Glow"]}, {"name": "Miss", "hide": ["Spark"]}],
         "children": [{"name": "Spark", "active": false}, {"name": "Glow"}]}]})"));
    const auto& slots = *read->FindChild("Figure")->GetComponent<SkeletonSlots>();
    ASSERT_EQ(slots.slotSettings.size(), 1u);
    EXPECT_EQ(slots.slotSettings[0].attachment, "Axe");
    // "Spark" starts hidden and "Glow" shown, so "Hit" has to change both. If "Miss" ran too, it
    // would hide "Spark" again.
    engine::Engine engine;
    engine::GameObject& look = engine.world().Instantiate(*read);
    look.FindChild("Flash")->GetComponent<AnimationActions>()->InvokeAnimationAction("Hit");
    EXPECT_TRUE(look.FindChild("Flash/Spark")->activeSelf()) << "the copy's own parts, not the template's";
    EXPECT_FALSE(look.FindChild("Flash/Glow")->activeSelf());
}

TEST(VisualKinds, AListLongerThanItsLimitIsAnError) {
    VisualKinds::Register();
    nlohmann::json animations = nlohmann::json::array();
    // Counting up to and including the limit gives one entry too many, the shortest list that must
    // be refused.
    for (size_t i = 0; i <= SkeletonAnimationRandomator::MAX_ANIMATIONS; ++i) animations.push_back({{"animation", "Idle"}});
    try {
        ReadTemplate({{"name", "Look"}, {"class", "SkeletonAnimationRandomator"}, {"animations", animations}});
        FAIL() << "accepted";
    } catch (const engine::ContentError& error) {
        EXPECT_EQ(error.field(), "animations");
    }
}

}  // namespace
