#pragma once
// A canvas drawn through the main camera, whichever that is now (a scene may swap cameras).
#include "platform/Component.h"
#include "platform/render/Camera.h"

namespace engine {
class UiCanvas;
}

class SetCanvasCameraToMain : public engine::ComponentOf<SetCanvasCameraToMain> {
public:
    engine::UiCanvas* canvas = nullptr;

    void Describe(engine::Fields& f) override;
    void Update() override;

private:
    // The canvas keeps a pointer to a camera: this one, refreshed each frame.
    engine::Camera view;
};
