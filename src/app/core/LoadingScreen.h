#pragma once
// The one way to change scenes, and the screen shown while it happens. LoadLevel starts the
// engine's load with the switch held back, shows the loading screen and lets the new scene
// take over once the minimum time has passed in real time, so even a scene that is ready at
// once shows the screen that long. A request while a load is in progress is dropped: two
// buttons pressed in quick succession open only the first scene.
//
// The screen is one object kept across scenes (UI/LoadingScreen, made by the first Init).
// After each frame's updates it keeps the clock running while a load is in progress, as every
// scene load ends with the game unpaused, and hides itself when none is, one frame after the
// new scene took over: that scene's first frame, which paints all its pictures for the first
// time, is drawn under the screen.
#include <memory>
#include <string>

#include "platform/Component.h"
#include "platform/Routine.h"

namespace engine {
class GameObject;
class SceneLoad;
}  // namespace engine

class LoadingScreen : public engine::ComponentOf<LoadingScreen> {
public:
    static constexpr const char* LAYOUT = "UI/LoadingScreen";
    static constexpr const char* OBJECT_NAME = "LoadingScreen";
    static constexpr float DEFAULT_MINIMUM_SECONDS = 0.25f;

    static LoadingScreen* instance;
    // The scene the last load left ("" before the first).
    static std::string previousLevel;
    static std::shared_ptr<engine::SceneLoad> loadingAsyncOperation;
    static double timeStartedLoading;
    static float minimumLoadingTime;
    // The screen is held up by a caller until HideLoadingScreen.
    static bool isManualMode;

    // The loading screen is always shown, whatever shouldShowLoadingImage says.
    static engine::Routine LoadLevel(std::string levelName, bool shouldShowLoadingImage, float minimumLoadingTime);
    // LoadLevel started on `caller` with the usual minimum time.
    static void Open(engine::Component& caller, const std::string& scene, bool shouldShowLoadingImage = false);
    static void Init();
    static void ShowLoadingScreen();
    static void HideLoadingScreen();
    static bool IsLoading();

    engine::GameObject* screen = nullptr;

    void Describe(engine::Fields& f) override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void Show(bool shown);

    // A load was in progress at the last frame's end: the new scene's first frame stays covered.
    bool coveringNewScene = false;
};
