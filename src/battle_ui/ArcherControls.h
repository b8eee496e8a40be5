#pragma once
// The archer's control panel. On a touch screen the left part of the screen is joystick
// ground and the right part bow ground: pulling back there draws the bow, the pull's length
// sets the power and its direction the aim, and letting go shoots. With a mouse, holding the
// button draws the bow at the pointer and releasing it shoots. While the arrow-cam button is
// held the camera follows the last arrow shot.
#include "battle_ui/Controls.h"

namespace engine {
class Button;
class LineRendererComponent;
}  // namespace engine
class Archer;
class Arrow;

class ArcherControls : public engine::ComponentOf<ArcherControls, Controls> {
public:
    static constexpr float SCREEN_DIVIDE_RATIO = 0.35f;
    // The pull starts below this fraction of the screen height, clear of the HUD's top bar.
    static constexpr float BOW_GROUND_TOP = 0.9f;
    static constexpr float JOYSTICK_GROUND_TOP = 0.5f;
    // Pulls this short (pixels) keep the archer's facing.
    static constexpr float FACING_DEAD_ZONE = 10;
    // A pull of a fifth of the screen width is a full draw.
    static constexpr float POWER_PER_SCREEN_WIDTH = 5;
    static constexpr float MAX_AIM = 90;
    static constexpr float PULL_BACK_LINE_Z = -5;
    static constexpr float HANDLE_RETURN_RATE = 0.1f;

    // The line from where the pull began to the finger, drawn in the world.
    engine::LineRendererComponent* pullBackLine = nullptr;
    // On this panel the attack button is the grab handle that follows the pulling finger.
    engine::Vec2 attackButtonOrigin;
    engine::Vec2 startDrawPosition;
    engine::Button* arrowCam = nullptr;
    // The last projectile the controlled unit shot, handed over as it leaves.
    Arrow* arrow = nullptr;
    bool arrowMouseDown = false;
    bool isABowDraw = false;

    // The archer (or spear thrower) the player controls hands over what it just shot.
    static void TakeArrow(Arrow& shot);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void FixedUpdate() override;
    void Update() override;
    void Describe(engine::Fields& f) override;
    // Every click on the field draws the bow; on a touch screen the bow's and the joystick's
    // grounds are the panel's.
    bool UsesPointer(const engine::PointerEventData& event) const override;

    // Bound to the arrow-cam button.
    void OnPointerDown() { arrowMouseDown = true; }
    void OnPointerUp() { arrowMouseDown = false; }
    // The arrow the camera follows: the last one, while the arrow-cam button is held.
    Arrow* ArrowToFollow() const;
    void UpdatePullBack(engine::Vec2 startPosition, engine::Vec2 position);

private:
    static Archer* LivingSelectedArcher();
    static bool IsOnBowGround(engine::Vec2 screen);
    static bool IsOnArcherJoystickGround(engine::Vec2 screen);
    void TouchUpdate(Archer& archer);
    void Pull(Archer& archer, engine::Vec2 position);
    void MouseUpdate(Archer& archer);
    void HidePullBack();
    void ReturnHandle();
    engine::RectTransform* Handle() const;
};
