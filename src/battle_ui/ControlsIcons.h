#pragma once
// The pictures of the control panels and the selection stars, drawn from simple vector
// shapes. Panel pictures fill the square from (-1, -1) to (1, 1); the stars are in world
// units, centred on their object. Made once and shared.
#include <memory>

#include "platform/render/VectorShape.h"

class ControlsIcons {
public:
    using Icon = std::shared_ptr<const engine::VectorShape>;

    static Icon Sword();
    static Icon Spear();
    static Icon Club();
    static Icon Shield();
    static Icon Pick();
    static Icon FireWave();
    static Icon Summon();
    // Follow the arrow: an eye over an arrow in flight.
    static Icon ArrowCam();
    // The nock the archer's pulling finger holds.
    static Icon Nock();
    // Hold the left button to draw the bow: a mouse beside a drawn bow.
    static Icon MouseDraw();
    // A ring of light round a pressed button.
    static Icon Glow();
    // Gold over the player's unit, red over the computer's.
    static engine::VectorShape SelectionStar(bool friendly);
};
