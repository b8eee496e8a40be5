#pragma once
// The hands of an unattended campaign battle: before each frame it does what a player would
// for the level's script, through the input model and the HUD's own controls: it taps
// through introductions and follows the tutorials' prompts. Once the script lets go of the
// player, the friendly computer opponent plays the battle itself.
#include "platform/Input.h"
#include "platform/Math.h"

class AmbushLevel;
class Tutorial;

class LevelAutopilot {
public:
    // Over the tip box, clear of the HUD's controls and of all but the tallest heads.
    static constexpr engine::Vec2 TAP_POINT{640, 420};
    // The finale's taps count when more than 0.4 s apart: one every 30 frames.
    static constexpr int FINALE_TAP_FRAMES = 30;

    void BeforeFrame(engine::Input& input);
    // The script waits on the player while the game stands still, so a paused battle goes on.
    static bool KeepsPausedBattleGoing();
    // The script no longer leads the player: the computer may play the friendly side.
    static bool IsBattleFree();

private:
    bool WantsTap() const;
    void Tap(engine::Input& input);
    void FollowTutorial(Tutorial& tutorial, engine::Input& input);
    static void FollowAmbush(const AmbushLevel& ambush);
    void Release(engine::Input& input);

    bool pressing = false;
    int framesSinceTap = 0;
};
