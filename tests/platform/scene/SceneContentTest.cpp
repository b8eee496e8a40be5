/*
 * Reads scene objects from JSON content and checks both outcomes: a good file becomes an object
 * tree with its fields filled in, and a bad one throws a ContentError that tells the file, the
 * path of the field and the problem. SceneObjectReader gets its component types from the fixture's
 * table, which a test can extend before reading. The object it returns belongs to the caller, and
 * Instantiate puts a copy of it into the world.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "SceneTestSupport.h"
#include "platform/ContentError.h"
#include "platform/scene/LineRendererComponent.h"
#include "platform/scene/ParticleEmitter.h"
#include "platform/scene/SceneObjectReader.h"
#include "platform/scene/SpriteRenderer.h"

namespace engine {
namespace {

using namespace scenetest;

class SceneContentTest : public SceneTest {
protected:
    // Builds a reader for the one call from the table as it stands then. The name has no
    // extension; errors report the file with .json added.
    std::unique_ptr<GameObject> Load(const std::string& name) const {
        return SceneObjectReader(types).Load("objects/" + name);
    }
    ComponentTypes types;
};

TEST_F(SceneContentTest, ATemplateReadsItsTransformComponentsAndChildren) {
    std::unique_ptr<GameObject> prefab = Load("good");
    EXPECT_EQ(prefab->name, "Marker");
    EXPECT_EQ(prefab->tag, "Figure");
    EXPECT_EQ(prefab->transform().localPosition, (Vec3{1, 2, 3}));
    EXPECT_EQ(prefab->transform().localScale, (Vec3{-2, 2, 1}));
    auto* figure = prefab->GetComponent<SkeletonAnimation>();
    ASSERT_NE(figure, nullptr);
    EXPECT_EQ(figure->initialSkinName, "Green");
    EXPECT_EQ(figure->animationName, "Slide");
    EXPECT_EQ(figure->sortingLayer, "Units");
    EXPECT_EQ(figure->sortingOrder, 2);
    EXPECT_FLOAT_EQ(figure->timeScale, 0.5f);

    GameObject* glow = prefab->FindChild("Glow");
    ASSERT_NE(glow, nullptr);
    EXPECT_FALSE(glow->activeSelf());
    auto* particles = glow->GetComponent<ParticleEmitter>();
    ASSERT_NE(particles, nullptr);
    EXPECT_FLOAT_EQ(particles->system().Settings().emissionRate, 5);
    EXPECT_FLOAT_EQ(particles->system().Settings().startSize.max, 0.2f);
    EXPECT_EQ(particles->system().Settings().colorOverLife.size(), 2u);
    EXPECT_EQ(particles->Look().primitives.size(), 1u);

    GameObject* sign = prefab->FindChild("Sign");
    ASSERT_NE(sign, nullptr);
    EXPECT_FLOAT_EQ(sign->transform().localRotation, 30);
    ASSERT_NE(sign->GetComponent<SpriteRenderer>(), nullptr);
    EXPECT_TRUE(sign->GetComponent<SpriteRenderer>()->flipX);
    ASSERT_NE(sign->GetComponent<LineRendererComponent>(), nullptr);
    EXPECT_EQ(sign->GetComponent<LineRendererComponent>()->line.PositionCount(), 2);
    EXPECT_FALSE(sign->GetComponent<LineRendererComponent>()->useWorldSpace);

    auto* eye = prefab->FindChild("Eye")->GetComponent<CameraComponent>();
    ASSERT_NE(eye, nullptr);
    EXPECT_FLOAT_EQ(eye->orthographicSize, 3);
    EXPECT_FLOAT_EQ(eye->colorGrade.vignette, 0.2f);
}

TEST_F(SceneContentTest, AnInstanceFromContentIsDrawnWithItsSkin) {
    std::unique_ptr<GameObject> prefab = Load("good");
    GameObject& marker = engine.world().Instantiate(*prefab, Vec3{-3, -2, 0});
    // The template's scale of (-2, 2) and its moving Slide would shift the squares. With time
    // stopped and the scale reset, the first square covers x -3..-2 and the second -2..-1, so the
    // points below fall in their middles. Time is stopped before the frame runs, so the animation
    // can't move anything.
    marker.GetComponent<SkeletonAnimation>()->timeScale = 0;
    marker.transform().localScale = {1, 1, 1};
    engine.RunFrames(1);
    Render();
    EXPECT_TRUE(rendertest::ColorNear(At({-2.5f, -1.5f}), rendertest::GREEN));
    EXPECT_TRUE(rendertest::ColorNear(At({-1.5f, -1.5f}), rendertest::BLUE));
}

// One faulty file: its name without extension, the exact path of the field to be named, and a
// piece of text the message must contain.
struct BadFile {
    const char* file;
    const char* field;
    const char* problem;
};

void PrintTo(const BadFile& value, std::ostream* out) { *out << value.file; }

class SceneContentErrorTest : public SceneContentTest, public ::testing::WithParamInterface<BadFile> {};

TEST_P(SceneContentErrorTest, NamesTheFileAndTheField) {
    const BadFile& bad = GetParam();
    try {
        Load(bad.file);
        FAIL() << "no error for " << bad.file;
    } catch (const ContentError& error) {
        EXPECT_EQ(error.file(), "objects/" + std::string(bad.file) + ".json") << error.what();
        EXPECT_EQ(error.field(), bad.field) << error.what();
        EXPECT_NE(std::string(error.what()).find(bad.problem), std::string::npos) << error.what();
    }
}

// Indexes count from 0, so components[1].type points at the second component. Paths start at the
// root of the object's file: scale alone is the top object's own, children[0].position that of its
// first child. The file name also serves as the test's name, so it has to be unique and made of
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    BadFiles, SceneContentErrorTest,
    ::testing::Values(BadFile{"bad_sorting_layer", "components[0].sortingLayer", "unknown sorting layer \"Front\""},
                      BadFile{"unknown_component", "components[1].type", "unknown component type \"Rigidbody9\""},
                      BadFile{"misspelt_field", "components[0].sortingOrdr", "unknown field"},
                      BadFile{"missing_skeleton", "components[0].skeleton", "skeletons/nothing"},
                      BadFile{"unknown_animation", "components[0].animation", "no animation \"Dance\""},
                      BadFile{"particle_keys_out_of_order", "components[0].colorOverLife[1].time", "time order"},
                      BadFile{"particle_flood", "components[0].maxParticles", "between 0 and 10000"},
                      BadFile{"particle_burst_flood", "components[0].bursts[0].count", "between 0 and 10000"},
                      BadFile{"bad_child_position", "children[0].position", "expected [x, y]"},
                      BadFile{"bad_shape", "components[0].shapes[0].radius", "above 0"},
                      BadFile{"far_shape", "components[0].shapes[0].center", "between -10000 and 10000"},
                      BadFile{"far_point", "components[0].shapes[0].points[2]", "between -10000 and 10000"},
                      BadFile{"huge_radius", "components[0].shapes[0].radius", "between 0 and 10000"},
                      BadFile{"far_child_position", "children[0].position", "between -10000 and 10000"},
                      BadFile{"huge_scale", "scale", "between -1000 and 1000"},
                      BadFile{"unknown_sound", "components[0].clip", "no sound \"Kazoo\""},
                      BadFile{"bad_camera_grade", "components[0].colorGrade.vignette", "0 to 1"}),
    [](const auto& info) { return std::string(info.param.file); });

TEST_F(SceneContentTest, AFaultInTheSkeletonFileNamesThatFile) {
    try {
        // The object refers to a skeleton whose file has the fault, and the error must point
        // there, not at the object. A skeleton that can't be found is reported the other way, at
        // the object's skeleton field, as in the missing_skeleton case above.
        Load("broken_skeleton");
        FAIL() << "no error";
    } catch (const ContentError& error) {
        EXPECT_EQ(error.file(), "skeletons/broken.json") << error.what();
        EXPECT_NE(error.field().find("parent"), std::string::npos) << error.what();
    }
}

TEST_F(SceneContentTest, GameComponentTypesCanBeAdded) {
    struct Marker : ComponentOf<Marker> {
        int hits = 0;
        void Read(const ContentReader& reader) { hits = reader.RequireInt("hits"); }
    };
    // The type must be in the table before the reader meets its name. Reading then fills hits
    // through Marker's own Read.
    types.Register<Marker>("Marker");
    // The extra braces around the component matter: a list of pairs that start with a string turns
    // into a JSON object, and the braces outside it make components an array holding that one
    // object.
    nlohmann::json json = {{"name", "A"}, {"components", {{{"type", "Marker"}, {"hits", 3}}}}};
    std::unique_ptr<GameObject> object = SceneObjectReader(types).Read(ContentReader(json, "inline.json"));
    ASSERT_NE(object->GetComponent<Marker>(), nullptr);
    EXPECT_EQ(object->GetComponent<Marker>()->hits, 3);
}

}  // namespace
}  // namespace engine
