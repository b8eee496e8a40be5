#pragma once
// An orthographic camera looking down the z axis at the battlefield. Screen coordinates are
// pixels with the origin at the bottom-left and y up, as in Input.
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "platform/Math.h"
#include "platform/render/Affine.h"

namespace engine {

class Camera {
public:
    static constexpr float DEFAULT_ORTHOGRAPHIC_SIZE = 5;

    Camera(int screenWidth = 1280, int screenHeight = 720);

    // Reads the optional fields "orthographicSize" (> 0) and "position" ([x, y]) of `object`;
    // wrong types or values throw ContentError naming `file` and the field.
    static Camera FromJson(const nlohmann::json& object, const std::string& file, int screenWidth,
                           int screenHeight);

    Vec2 Position() const { return position; }
    void SetPosition(Vec2 worldPosition) { position = worldPosition; }
    // Half the view's height, in world units.
    float OrthographicSize() const { return orthographicSize; }
    void SetOrthographicSize(float halfHeight);
    int ScreenWidth() const { return screenWidth; }
    int ScreenHeight() const { return screenHeight; }
    void SetScreenSize(int width, int height);
    // Width over height of the screen.
    float Aspect() const { return static_cast<float>(screenWidth) / screenHeight; }
    float PixelsPerUnit() const { return screenHeight / (2 * orthographicSize); }

    Vec2 WorldToScreen(Vec2 world) const;
    Vec2 ScreenToWorld(Vec2 screen) const;
    // The world rectangle in view.
    Rect ViewBounds() const;
    // World to picture pixels (rows running down from the top), for the renderer.
    Affine PixelFromWorld() const;

private:
    Vec2 position;
    float orthographicSize = DEFAULT_ORTHOGRAPHIC_SIZE;
    int screenWidth, screenHeight;
};

}  // namespace engine
