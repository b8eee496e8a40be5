#pragma once
// A small world drawn offscreen for the scene tests: a 200 x 120 picture, a main camera at the
// origin showing 10 pixels per world unit on black, and the fixture content root
// (tests/fixtures/scene) with its marker skeleton: a red unit square at (0..1, 0..1) and a blue
// one beside it at (1..2, 0..1), so where it lands and which way it faces show in the pixels.
#include <gtest/gtest.h>

#include <filesystem>

#include "../render/RenderTestSupport.h"
#include "platform/Engine.h"
#include "platform/Resources.h"
#include "platform/render/SoftwareRenderer.h"
#include "platform/scene/CameraComponent.h"
#include "platform/scene/RenderSystem.h"
#include "platform/scene/SkeletonAnimation.h"

namespace engine::scenetest {

inline constexpr const char* MARKER = "skeletons/marker";
inline const std::filesystem::path FIXTURES = std::filesystem::path(STATUEFALL_FIXTURES_DIR) / "scene";

class SceneTest : public ::testing::Test {
protected:
    static constexpr int WIDTH = 200;
    static constexpr int HEIGHT = 120;

    void SetUp() override {
        previousRoot = Resources::Root();
        Resources::SetRoot(FIXTURES);
        engine.SetScreen({WIDTH, HEIGHT});  // the picture is the screen the camera sees
        GameObject& eye = engine.world().Create("Main Camera");
        eye.tag = CameraComponent::MAIN_CAMERA_TAG;
        camera = &eye.AddComponent<CameraComponent>();
        camera->orthographicSize = HEIGHT / 20.0f;
        camera->backgroundColor = rendertest::BLACK;
    }
    void TearDown() override { Resources::SetRoot(previousRoot); }

    SkeletonAnimation& Figure(const std::string& name, Vec3 position, Vec2 scale = {1, 1}, GameObject* parent = nullptr) {
        GameObject& object = parent ? parent->CreateChild(name) : engine.world().Create(name);
        object.transform().localPosition = position;
        object.transform().localScale = {scale.x, scale.y, 1};
        auto& figure = object.AddComponent<SkeletonAnimation>();
        figure.skeletonDataName = MARKER;
        return figure;
    }

    void Render() { rendering.RenderFrame(engine.world()); }
    // The colour drawn at a world point in the last frame.
    Color At(Vec2 world) const { return rendertest::WorldPixel(renderer, camera->View(), world); }

    Engine engine;
    SoftwareRenderer renderer{rendertest::SmallScreen(WIDTH, HEIGHT)};
    RenderSystem rendering{renderer};
    CameraComponent* camera = nullptr;

private:
    std::filesystem::path previousRoot;
};

}  // namespace engine::scenetest
