#pragma once
// Where the reward effects' pictures fly: points of the screen's objects in an effect's own
// space (the canvas units of the full-canvas object the effect lives on, origin at its centre).
#include <string_view>

#include "platform/Math.h"

namespace engine {
class GameObject;
}

class RewardEffectSpace {
public:
    // The centre of the first object with the tag, or the screen's lower left corner when there is none.
    static engine::Vec2 CentreOfTagged(const engine::GameObject& effect, std::string_view tag);
    // The centre of a screen object; the screen's lower left corner when it is not on a canvas.
    static engine::Vec2 CentreOf(const engine::GameObject& effect, const engine::GameObject& target);
    // A world point seen by the main camera; the effect's centre without a camera.
    static engine::Vec2 FromWorld(const engine::GameObject& effect, engine::Vec3 world);
    // Where the effects' sounds play.
    static engine::Vec3 MainCameraPosition();
    // Puts a picture at a point of the effect's space.
    static void Place(engine::GameObject& picture, engine::Vec2 at);
};
