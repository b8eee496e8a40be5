/*
 * Shows the state of the current Siege each frame and plays its sounds, without changing the
 * battle. Start finds the views and begins a silent looping tick; Update then sets its volume, the
 * countdown, the wave number and the icon from the level. ShowDefeatMenu is called by Siege with a
 * finished score. Views that are not set are skipped, so an incomplete panel still shows the rest.
 */
#include "siege/SiegeHud.h"

#include <algorithm>

#include "app/core/SoundManager.h"
#include "battle/Game.h"
#include "battle/UtilsLocale.h"
#include "battle_ui/Hud.h"
#include "battle_ui/TimerView.h"
#include "platform/Fields.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/scene/AudioSourceComponent.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace {

void Write(engine::Text* text, const std::string& value) {
    if (text) text->SetText(value);
}

// "20 (14 Points)": a count and the points it earned.
std::string CountAndPoints(int count, int points, const std::string& pointsWord) {
    return std::to_string(count) + " (" + std::to_string(points) + " " + pointsWord + ")";
}

}  // namespace

float SiegeHud::TickingVolume(float progress) {
    const double p = progress;
    float volume;
    // Progress 0.5 gives 0.15, 0.75 gives 0.45 and 0.9 gives 0.9. The last limit is compared as a
    // float, just as in UpdateWaveTimer, so the tick falls silent exactly where the horn test
    // passes. A postponed wait at -0.2 gives -0.06, which the clamp raises to 0.
    if (p < 0.7) volume = static_cast<float>(p * 0.3);
    else if (p < 0.8) volume = static_cast<float>(p * 0.6);
    else if (progress < HORN_PROGRESS) volume = progress;
    else volume = 0;
    return std::clamp(volume, 0.0f, 1.0f);
}

void SiegeHud::Describe(engine::Fields& f) {
    f.reference("timerView", timerView);
    f.reference("waveNumber", waveNumber);
    f.reference("waveNumberView", waveNumberView);
    f.reference("timerAudioSource", timerAudioSource);
    f.reference("iconView", iconView);
    f.reference("siegeDefeatMenu", siegeDefeatMenu);
    f.reference("wavesCounter", wavesCounter);
    f.reference("killedCounter", killedCounter);
    f.reference("goldCounter", goldCounter);
    f.reference("resultCounter", resultCounter);
}

void SiegeHud::Start() {
    initWaveTimer();
    // With waveNumber set, the text found under it replaces any waveNumberView assigned earlier.
    if (waveNumber) waveNumberView = waveNumber->GetComponentInChildren<engine::Text>(true);
    if (!waveNumberView) engine::Log::Write("[ERROR][SiegeHud] A waveNumber field must be set in SiegeHud");
}

void SiegeHud::initWaveTimer() {
    // A timer view that was already assigned wins over the HUD's own.
    if (!timerView && Hud::instance) timerView = Hud::instance->timerView;
    if (timerView) timerView->Show();
    engine::GameObject& sound = gameObject().CreateChild("TimerSound");
    timerAudioSource = &sound.AddComponent<engine::AudioSourceComponent>();
    timerAudioSource->clipName = TIMER_SOUND;
    timerAudioSource->loop = true;
    // Starts silent and keeps looping; later only the volume changes, so the sound is not
    // restarted for each wave.
    timerAudioSource->volume = 0;
    timerAudioSource->priority = SOUND_PRIORITY;
    timerAudioSource->group = SoundManager::GetMixerGroup(SoundManager::MIXER_GROUP::UI);
    timerAudioSource->Play();
}

void SiegeHud::Update() {
    UpdateWaveTimer();
    UpdateWaveNumber();
    UpdateDifficulty();
}

void SiegeHud::UpdateWaveTimer() {
    const Siege* siege = Siege::GetInstance();
    if (!siege) return;
    const float progress = siege->GetTimerProgress();
    // Remembering the wave number, not a flag, rearms the horn by itself once the level advances.
    // If the wait is postponed after the horn, it does not sound again for that wave.
    if (progress >= HORN_PROGRESS && hornedWave != siege->GetWaveNumber()) {
        hornedWave = siege->GetWaveNumber();
        SoundManager::PlayRandomSound(HORN_SOUND, Game::CameraPosition(), HORN_VOLUME, false, SOUND_PRIORITY,
                                      SoundManager::MIXER_GROUP::UI);
    }
    if (timerAudioSource) timerAudioSource->SetVolume(TickingVolume(progress));
    if (timerView) timerView->SetTime(siege->GetTimeTillWave());
}

void SiegeHud::UpdateWaveNumber() {
    const Siege* siege = Siege::GetInstance();
    // The level's number is one below the coming wave's, so 0 is shown as 1, which also stands in
    // while there is no wave battle.
    Write(waveNumberView, std::to_string(siege ? siege->GetWaveNumber() + 1 : 1));
}

void SiegeHud::UpdateDifficulty() {
    const Siege* siege = Siege::GetInstance();
    if (!siege || !iconView) return;
    // An unknown code gives a null icon, and the picture then keeps its previous shape.
    if (HudIcons::Icon icon = IconOf(siege->GetIcon())) iconView->SetVectorShape(icon);
}

// Codes are compared exactly: "Easy" is no code.
HudIcons::Icon SiegeHud::IconOf(const std::string& code) const {
    if (code == "minimal") return minimal;
    if (code == "easy") return easy;
    if (code == "medium") return medium;
    if (code == "aboveMedium") return aboveMedium;
    if (code == "hard") return hard;
    return nullptr;
}

void SiegeHud::ShowDefeatMenu(const Siege::Score& score) {
    if (!siegeDefeatMenu) return;
    siegeDefeatMenu->SetActive(true);
    const std::string points = Utils::Locale::GetTranslation("Points");
    // For 3 waves this writes "3 (30 Points)", with the word translated. The points come from the
    // same Score methods as the total, so the lines add up to the result unless the total hits its
    // limit.
    Write(wavesCounter, CountAndPoints(score.waves, score.PointsForWaves(), points));
    Write(killedCounter, CountAndPoints(score.killed, score.PointsForKills(), points));
    Write(goldCounter, CountAndPoints(score.gold, score.PointsForGold(), points));
    Write(resultCounter, std::to_string(score.Total()));
}
