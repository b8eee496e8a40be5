#pragma once
// An orthographic camera on a scene object: it looks at its object's world position. The
// main camera (the first active one tagged "MainCamera", else the first active one) is the one
// the RenderSystem draws with; it also carries the scene's background colour and colour grade.
#include "platform/Component.h"
#include "platform/ContentReader.h"
#include "platform/render/Camera.h"
#include "platform/render/ColorGrade.h"

namespace engine {

class World;

class CameraComponent : public ComponentOf<CameraComponent> {
public:
    static constexpr const char* MAIN_CAMERA_TAG = "MainCamera";

    float orthographicSize = Camera::DEFAULT_ORTHOGRAPHIC_SIZE;
    Color backgroundColor{0.118f, 0.149f, 0.188f, 1};
    ColorGrade colorGrade;

    // The main camera of the current engine's world; null when there is none.
    static CameraComponent* Main();
    static CameraComponent* MainOf(const World& world);

    // The render camera as of now: the object's position, this size, the current engine's
    // screen (1280 x 720 without an engine).
    Camera View() const;
    Vec2 WorldToScreen(Vec2 world) const { return View().WorldToScreen(world); }
    Vec2 ScreenToWorld(Vec2 screen) const { return View().ScreenToWorld(screen); }
    Rect ViewBounds() const { return View().ViewBounds(); }

    // Optional "orthographicSize" (> 0), "backgroundColor" and "colorGrade".
    void Read(const ContentReader& reader);
};

}  // namespace engine
