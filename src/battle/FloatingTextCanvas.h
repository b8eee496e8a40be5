#pragma once
// Builds the canvas the floating income and damage texts are drawn on.
#include "platform/World.h"

namespace engine {
class CameraComponent;
}

class FloatingTextCanvas {
public:
    static engine::GameObject& Build(engine::World& world, const engine::CameraComponent& camera);
};
