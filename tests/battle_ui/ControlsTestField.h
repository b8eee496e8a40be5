#pragma once
// A headless battle on the controls' fixture field (tests/fixtures/controls): both statues, the
// standard mines, every kind a control panel serves, no gold. Units are built instantly where a
// test wants them; fingers and the mouse act through the input model, one frame per step, as
// a player's would. The machine has a touch screen or not, as the test asks.
#include <gtest/gtest.h>

#include <string>

#include "app/BattleScene.h"
#include "battle/Game.h"
#include "battle/Team.h"
#include "battle/Unit.h"
#include "battle/UnitsConfig.h"
#include "battle_ui/Controls.h"
#include "battle_ui/Hud.h"
#include "battle_ui/UserInterface.h"
#include "platform/Engine.h"
#include "platform/Random.h"
#include "platform/Resources.h"
#include "platform/Time.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/scene/CameraComponent.h"
#include "platform/ui/RectTransform.h"
#include "units/UnitKinds.h"

inline const std::string CONTROLS_FIXTURES = std::string(STATUEFALL_FIXTURES_DIR) + "/controls";

class ControlsField {
public:
    static constexpr float FRAME = engine::Engine::HEADLESS_FRAME_SECONDS;
    static constexpr int FINGER = 3;

    explicit ControlsField(bool touchScreen) {
        UnitKinds::Register();
        Units::Config::Unload();
        engine::Resources::SetRoot(CONTROLS_FIXTURES);
        engine::Random::InitState(5);
        input().SetTouchSupported(touchScreen);
        game = &BattleScene::Build(engine.world(), "Field");
        engine.RunFrames(1);
        game->DelayedStartGame();
        Friendly().Defend();
        Enemy().Defend();
        engine.RunFrames(1);
    }

    engine::Input& input() { return engine.input(); }
    Team& Friendly() const { return *game->friendlyTeam; }
    Team& Enemy() const { return *game->enemyTeam; }
    UserInterface& Touch() const { return *UserInterface::instance; }
    Hud& TheHud() const { return *Hud::instance; }
    static float Now() { return static_cast<float>(engine::Time::time()); }
    float WallX(const Team& team) const { return team.wall->transform().position().x; }

    void Frames(int count) { engine.RunFrames(count); }
    void Seconds(float seconds) { engine.RunSeconds(seconds); }

    template <class Kind = Unit>
    Kind& Place(Team& team, UnitType type, engine::Vec2 at) {
        Unit* unit = team.BuildUnit(type, true);
        unit->SetPosition({at, 0});
        if (unit->rigidbody2d) unit->rigidbody2d->SetVelocity({0, 0});
        return dynamic_cast<Kind&>(*unit);
    }

    // Takes control of the unit and lets its panel come up and start.
    void Select(Unit& unit) {
        Touch().SetUnitSelected(&unit);
        Frames(3);
    }

    // Looks at the unit, so taps on it land on the screen.
    void LookAt(engine::Vec2 world) {
        game->SetCameraPosition(world.x, 1);
        Frames(1);
    }

    engine::Vec2 ScreenOf(engine::Vec2 world) const { return game->mainCamera->WorldToScreen(world); }

    // The screen point of an element's pivot.
    static engine::Vec2 ScreenOf(const engine::GameObject& element) {
        engine::Vec2 screen;
        element.GetComponent<engine::RectTransform>()->LocalToScreen({0, 0}, screen);
        return screen;
    }

    // A finger (or, without a touch screen, the mouse's left button).
    void Press(engine::Vec2 at, int finger = FINGER) {
        if (input().TouchSupported()) {
            input().TouchDown(finger, at);
        } else {
            input().SetMousePosition(at);
            input().SetMouseButton(0, true);
        }
        Frames(1);
    }
    void MoveTo(engine::Vec2 at, int finger = FINGER) {
        if (input().TouchSupported()) input().TouchMove(finger, at);
        else input().SetMousePosition(at);
        Frames(1);
    }
    void Release(engine::Vec2 at, int finger = FINGER) {
        if (input().TouchSupported()) {
            input().TouchUp(finger, at);
        } else {
            input().SetMousePosition(at);
            input().SetMouseButton(0, false);
        }
        Frames(1);
    }
    void Tap(engine::Vec2 at) {
        Press(at);
        Release(at);
    }
    void HoldKey(engine::Key key, int frames) {
        input().SetKey(key, true);
        Frames(frames);
        input().SetKey(key, false);
        // Long enough for a fixed step to see the key up.
        Frames(2);
    }

    engine::Engine engine;
    Game* game = nullptr;
};
