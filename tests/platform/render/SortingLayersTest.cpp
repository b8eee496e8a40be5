/*
 * Checks the named layers that decide drawing order: a layer's index in the list is its rank, and
 * a lower index is drawn first. The list is either the built-in one or read from JSON, and it must
 * contain "Default". Find reports an unknown name as an empty optional, while Require throws a
 * ContentError with the caller's file and field. ReadSortKey builds on this to turn an object's
 * fields into a key for the draw list.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "../../CaseNames.h"
#include "platform/ContentError.h"
#include "platform/render/SortingLayers.h"

namespace engine {
namespace {

TEST(SortingLayers, DefaultsRunFromBackgroundToUi) {
    SortingLayers layers;
    ASSERT_EQ(layers.Count(), 6);
    EXPECT_EQ(layers.Name(0), "Background");
    EXPECT_EQ(layers.Find("Stage"), 2);
    EXPECT_EQ(layers.Name(layers.Default()), "Default");
    EXPECT_LT(*layers.Find("Units"), *layers.Find("Effects"));
    EXPECT_EQ(layers.Find("Nope"), std::nullopt);
}

TEST(SortingLayers, ContentListSetsTheOrder) {
    auto layers = SortingLayers::FromJson(nlohmann::json::parse(R"(["Sky", "Default", "Stage"])"), "look.json");
    EXPECT_EQ(layers.Count(), 3);
    // "Default" stands second here, so its index has to come from the list rather than from a
    // fixed number.
    EXPECT_EQ(layers.Default(), 1);
    EXPECT_EQ(layers.Require("Stage", "level.json", "sortingLayer"), 2);
}

struct BadLayers {
    const char* json;
    const char* field;
};

class SortingLayersErrors : public ::testing::TestWithParam<BadLayers> {};

TEST_P(SortingLayersErrors, NameTheFileAndField) {
    try {
        SortingLayers::FromJson(nlohmann::json::parse(GetParam().json), "look.json");
        // FAIL returns from the test without throwing, so the handler below sees only errors from
        // FromJson.
        FAIL() << "accepted " << GetParam().json;
    } catch (const ContentError& e) {
        EXPECT_EQ(e.file(), "look.json");
        EXPECT_EQ(e.field(), GetParam().field);
    }
}

// A fault in one element names that element, and for a repeated name it is the later one, index 2.
// A fault of the whole list, such as a missing "Default", names just the list.
INSTANTIATE_TEST_SUITE_P(Lists, SortingLayersErrors,
                         ::testing::Values(BadLayers{R"("Default")", "sortingLayers"},
                                           BadLayers{R"([])", "sortingLayers"},
                                           BadLayers{R"(["Default", 3])", "sortingLayers[1]"},
                                           BadLayers{R"(["Default", "UI", "UI"])", "sortingLayers[2]"},
                                           BadLayers{R"(["Stage", "UI"])", "sortingLayers"}),
                         [](const auto& info) { return casenames::CaseName(info.index, info.param.json); });

TEST(SortingLayers, UnknownLayerNameIsAContentError) {
    SortingLayers layers;
    try {
        layers.Require("Foreground", "Levels/Level3.json", "objects[4].sortingLayer");
        FAIL();
    } catch (const ContentError& e) {
        EXPECT_EQ(e.field(), "objects[4].sortingLayer");
        // The message must also quote the unknown name, so that a content writer can find it.
        EXPECT_NE(std::string(e.what()).find("Foreground"), std::string::npos);
    }
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

TEST(SortingLayers, RendererFieldsBecomeASortKey) {
    SortingLayers layers;
    auto object = nlohmann::json::parse(R"({"sortingLayer": "Stage", "sortingOrder": -3})");
    // Depth comes from the argument, not from the JSON; layer and order come from the object and
    // fall back to "Default" and 0.
    SortKey key = layers.ReadSortKey(object, -2.5f, "Levels/Level1.json", "objects[0]");
    EXPECT_EQ(key.layer, *layers.Find("Stage"));
    EXPECT_EQ(key.order, -3);
    EXPECT_FLOAT_EQ(key.z, -2.5f);
    SortKey defaults = layers.ReadSortKey(nlohmann::json::object(), 0, "Levels/Level1.json", "");
    EXPECT_EQ(defaults.layer, layers.Default());
    EXPECT_EQ(defaults.order, 0);
}

TEST(SortingLayers, BadRendererFieldsNameTheField) {
    SortingLayers layers;
    // The reported field is the object's path, a dot and the field name. An order of 1.5 is
    // refused instead of being cut to 1.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"sortingLayer": 2})", "objects[3].sortingLayer"},
        {R"({"sortingLayer": "Foreground"})", "objects[3].sortingLayer"},
        {R"({"sortingOrder": 1.5})", "objects[3].sortingOrder"},
        {R"({"sortingOrder": "front"})", "objects[3].sortingOrder"},
    };
    for (const auto& [text, field] : cases) {
        try {
            layers.ReadSortKey(nlohmann::json::parse(text), 0, "Levels/Level1.json", "objects[3]");
            // Unlike FAIL, this records the failure and goes on, so the remaining cases still run.
            ADD_FAILURE() << "accepted " << text;
        } catch (const ContentError& e) {
            EXPECT_EQ(e.field(), field) << text;
        }
    }
}

}  // namespace
}  // namespace engine
