#pragma once
// Small helpers shared by the rendering tests: shapes, a pixel-exact camera, colour checks.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/render/Camera.h"
#include "platform/render/SoftwareRenderer.h"
#include "platform/render/VectorShape.h"

namespace engine::rendertest {

inline VectorPrimitive Circle(Vec2 center, float radius, Color fill) {
    return VectorPrimitive::Circle(center, radius, fill);
}

inline VectorPrimitive Square(Vec2 center, float side, Color fill) {
    return VectorPrimitive::Rect(center, {side, side}, fill);
}

// A width x height screen where one world unit is `pixelsPerUnit` pixels and the world
// origin sits at the centre.
inline Camera PixelCamera(int width, int height, float pixelsPerUnit = 1) {
    Camera camera(width, height);
    camera.SetOrthographicSize(height / (2 * pixelsPerUnit));
    return camera;
}

inline RenderSettings SmallScreen(int width, int height) {
    RenderSettings settings;
    settings.width = width;
    settings.height = height;
    settings.clearColor = {0, 0, 0, 1};
    return settings;
}

inline constexpr Color RED{1, 0, 0, 1};
inline constexpr Color GREEN{0, 1, 0, 1};
inline constexpr Color BLUE{0, 0, 1, 1};
inline constexpr Color BLACK{0, 0, 0, 1};
inline constexpr Color WHITE{1, 1, 1, 1};

inline std::string Describe(Color c) {
    return "(" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) + ", " +
           std::to_string(c.a) + ")";
}

inline ::testing::AssertionResult ColorNear(Color actual, Color expected, float tolerance = 0.02f) {
    bool near = std::fabs(actual.r - expected.r) <= tolerance && std::fabs(actual.g - expected.g) <= tolerance &&
                std::fabs(actual.b - expected.b) <= tolerance && std::fabs(actual.a - expected.a) <= tolerance;
    if (near) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "got " << Describe(actual) << ", expected " << Describe(expected);
}

// The colour at a screen point given with y up from the bottom, as Camera::WorldToScreen gives.
inline Color ScreenPixel(const Renderer& renderer, Vec2 screen) {
    int x = static_cast<int>(std::floor(screen.x));
    int row = renderer.Height() - 1 - static_cast<int>(std::floor(screen.y));
    return renderer.Frame().ColorAt(x, row);
}

inline Color WorldPixel(const Renderer& renderer, const Camera& camera, Vec2 world) {
    return ScreenPixel(renderer, camera.WorldToScreen(world));
}

}  // namespace engine::rendertest
