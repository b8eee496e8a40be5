/*
 * Converts between world units and screen or picture pixels, and reads a camera from JSON. The
 * conversions share one scale, PixelsPerUnit, and place the camera's position at the centre of the
 * screen. Sizes are clamped wherever they are set, so the conversions can divide without checking.
 */
#include "platform/render/Camera.h"

#include <nlohmann/json.hpp>

#include "platform/ContentError.h"

namespace engine {

namespace {
// Keeps the divisor in PixelsPerUnit above 0.
constexpr float MIN_ORTHOGRAPHIC_SIZE = 1e-3f;
}

// At least one pixel each way, as Aspect divides by the height and ScreenToWorld by a scale made
// from it.
Camera::Camera(int width, int height) : screenWidth(std::max(width, 1)), screenHeight(std::max(height, 1)) {}

Camera Camera::FromJson(const nlohmann::json& object, const std::string& file, int width, int height) {
    Camera camera(width, height);
    if (!object.is_object()) throw ContentError(file, "camera", "expected an object");
    if (object.contains("orthographicSize")) {
        const auto& size = object["orthographicSize"];
        if (!size.is_number() || size.get<float>() <= 0)
            throw ContentError(file, "camera.orthographicSize", "expected a number above 0");
        camera.SetOrthographicSize(size.get<float>());
    }
    if (object.contains("position")) {
        const auto& p = object["position"];
        // A third number is accepted but neither checked nor used.
        if (!p.is_array() || p.size() < 2 || p.size() > 3 || !p[0].is_number() || !p[1].is_number())
            throw ContentError(file, "camera.position", "expected [x, y]");
        camera.SetPosition({p[0].get<float>(), p[1].get<float>()});
    }
    return camera;
}

void Camera::SetOrthographicSize(float halfHeight) { orthographicSize = std::max(halfHeight, MIN_ORTHOGRAPHIC_SIZE); }

void Camera::SetScreenSize(int width, int height) {
    screenWidth = std::max(width, 1);
    screenHeight = std::max(height, 1);
}

Vec2 Camera::WorldToScreen(Vec2 world) const {
    float ppu = PixelsPerUnit();
    // With height 720 and size 5 the scale is 72, so a point one unit right of the camera lands 72
    // pixels right of the centre.
    return {(world.x - position.x) * ppu + screenWidth / 2.0f, (world.y - position.y) * ppu + screenHeight / 2.0f};
}

Vec2 Camera::ScreenToWorld(Vec2 screen) const {
    float ppu = PixelsPerUnit();
    return {(screen.x - screenWidth / 2.0f) / ppu + position.x, (screen.y - screenHeight / 2.0f) / ppu + position.y};
}

Rect Camera::ViewBounds() const {
    float halfWidth = orthographicSize * Aspect();
    return {position.x - halfWidth, position.y - orthographicSize, 2 * halfWidth, 2 * orthographicSize};
}

Affine Camera::PixelFromWorld() const {
    float ppu = PixelsPerUnit();
    // The negative scale flips y for rows that run downwards: in the same view, a point one unit
    // above the camera is at row 360 - 72 = 288.
    return {ppu, 0, 0, -ppu, screenWidth / 2.0f - position.x * ppu, screenHeight / 2.0f + position.y * ppu};
}

}  // namespace engine
