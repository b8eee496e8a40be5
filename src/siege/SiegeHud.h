#pragma once
// The wave panel of the battle HUD in a wave battle: the countdown to the coming wave on the
// HUD's timer view, a ticking that swells as the wave nears and a horn when it is due (once a
// wave, however many frames the end of the wait lasts), the number of the coming wave and an
// icon of its difficulty. At the loss it fills the waves defeat menu with the counts, the
// points each earns and the score. Starts when the wave battle shows the panel.
#include <string>

#include "battle_ui/HudIcons.h"
#include "platform/Component.h"
#include "siege/Siege.h"

namespace engine {
class AudioSourceComponent;
class GameObject;
class Image;
class Text;
}  // namespace engine
class TimerView;

class SiegeHud : public engine::ComponentOf<SiegeHud> {
public:
    static constexpr const char* TIMER_SOUND = "Timer";
    static constexpr const char* HORN_SOUND = "Wave";
    static constexpr float HORN_VOLUME = 0.8f;
    static constexpr int SOUND_PRIORITY = 255;
    // From this far into the wait the horn sounds and the ticking stops.
    static constexpr float HORN_PROGRESS = 0.99f;

    TimerView* timerView = nullptr;
    engine::GameObject* waveNumber = nullptr;
    engine::Text* waveNumberView = nullptr;
    engine::AudioSourceComponent* timerAudioSource = nullptr;
    engine::Image* iconView = nullptr;
    HudIcons::Icon minimal, easy, medium, aboveMedium, hard;
    engine::GameObject* siegeDefeatMenu = nullptr;
    engine::Text* wavesCounter = nullptr;
    engine::Text* killedCounter = nullptr;
    engine::Text* goldCounter = nullptr;
    engine::Text* resultCounter = nullptr;

    // The ticking's volume at a progress of the wait (0 just after a wave, 1 when the next is
    // due): soft, louder from 0.7, full from 0.8, silent under the horn; never below 0, as a
    // postponed wait's progress is.
    static float TickingVolume(float progress);

    void Describe(engine::Fields& f) override;
    void Start() override;
    void Update() override;

    void ShowDefeatMenu(const Siege::Score& score);

private:
    void initWaveTimer();
    void UpdateWaveTimer();
    void UpdateWaveNumber();
    void UpdateDifficulty();
    HudIcons::Icon IconOf(const std::string& code) const;

    // The wave number the horn last sounded for.
    int hornedWave = -1;
};
