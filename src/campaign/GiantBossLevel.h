#pragma once
// Campaign level 13, the finale, in falling snow after a tapped introduction. When the enemy
// statue breaks a giant steps out of it: its stones knock back the player's nearby units, the
// boss theme starts and the boss joins the enemy. Beating the boss starts the ending: it
// stands stunned, every other enemy dies, a lone spear soldier runs at it, is seized and
// lifted, and the player's taps drive time on (the scene nearly stops without them) through
// the spoken lines to the boss's fall, the fade and the campaign's win, credited once. The
// statue's fall alone wins nothing here. Steps run every fixed step; taps are read every frame.
#include <string>
#include <vector>

#include "campaign/IntroductionLevel.h"

class FadeOutIn;
class Unit;

class GiantBossLevel : public engine::ComponentOf<GiantBossLevel, IntroductionLevel> {
public:
    using State = void (GiantBossLevel::*)();

    static constexpr float HIT_DAMAGE = 20;
    static constexpr float HIT_RANGE = 5;
    static constexpr float HIT_STUN = 2;
    static constexpr float QUENRIK_SPEED = 2.5f;
    static constexpr float QUENRIK_STOP = 2.9f;
    static constexpr float TAP_SPACING = 0.4f;
    static constexpr float TAP_RATE = 0.4f;
    static constexpr float BEATEN_BOSS_SECONDS = 2;
    // Untapped, the scene slows to this and no further, so the ending still comes, in
    // about 40 s of real time instead of never.
    static constexpr float MIN_TIME_SCALE = 0.05f;
    // The close-up after the boss falls: each step 0.5 % of the way to a view 1 high.
    static constexpr float CLOSE_UP_SIZE = 1;
    static constexpr float CAMERA_DRIFT = 0.005f;
    static constexpr const char* QUENRIK_SKIN = "Quenrik";
    static constexpr const char* FADE_RESOURCE = "UI/FadeOutIn";
    static constexpr const char* FADE_TAG = "Fade";
    static constexpr const char* MIDDLEGROUND_TRIGGER = "EndBossParticles";
    static constexpr const char* BACKGROUND_TRIGGER = "EndBossParticles2";

    State state = &GiantBossLevel::Battle;
    engine::GameObject* snow = nullptr;
    Unit* giant = nullptr;
    bool isGiantAlive = false;
    Unit* quenrik = nullptr;
    bool hasStartedWinSequence = false;
    float timeOfStateChange = 0;
    bool isCameraLookingAtQuenrik = false;
    std::string giantBossMusic;
    // Effects (battle objects of content/Effects) hung hidden on the middle-ground and the
    // background, shown by the triggers of the same names when the boss draws near.
    std::string endBossParticles, endBossParticles2;
    int endSequenceAudio = 0;
    float lastScreenTapTime = -1;
    bool screenTapped = false;
    float totalTaps = 0;

    GiantBossLevel();

    void Describe(engine::Fields& f) override;
    void ReadContent(const engine::ContentReader& reader) override;
    void Update() override;
    void FixedUpdate() override;
    void UpdateWinCondition() override;
    bool ShouldUnitCheer(const Unit& unit) const override;
    bool ShouldUnitStandStill(const Unit& unit) const override;

    // The art's events: the statue breaking, and the beaten boss.
    void ExplosionParticleEffect();
    void SwitchGiantWithSkeletonUnit();
    void EndSequenceBegin();
    bool HasStatueBroken() const { return hasStatueBroken; }
    // The full-screen veil of the ending, once made.
    static FadeOutIn* Veil();
    // The giants the enemy statue holds, shown when it breaks.
    static std::vector<Unit*> StoneGiants();

    void Battle() {}
    void MoveCameraToFocusOnGiant();
    void SpawnQuenrik();
    void RunQuenrikTowardsGiant();
    void StopAndStartTheGrab();
    void WaitForAnimationToPlayOut();
    void FadeOut();
    void Finish() {}

protected:
    void BeforeStart() override;

private:
    void BreakStatue();
    void RevealStoneGiants();
    void DressQuenrik(Unit& soldier);
    void FadeToTheWin();
    static void HangSceneryEffect(engine::GameObject* layer, const std::string& effect, const char* trigger);
    static void FireSceneryTrigger(engine::GameObject* layer, const char* trigger);
    void HitUnits();
    void BackgroundParticleChange();
    void SpawnGiant();
    void DriveTimeByTaps();
    void DriftCameraTowardsQuenrik();
    void ReadTap();
    void DevelopmentKey();
    void GoTo(State next);
    float InState() const;
    void Say(int stageBefore, const char* sound, engine::Vec3 at, float volume);
    engine::Routine After(float seconds, void (GiantBossLevel::*action)());

    bool hasStatueBroken = false;
    bool hasWon = false;
};
