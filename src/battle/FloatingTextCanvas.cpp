#include "battle/FloatingTextCanvas.h"

engine::GameObject& FloatingTextCanvas::Build(engine::World& world, const engine::CameraComponent&) {
    return world.Create("ScreenSpaceCanvas");
}
