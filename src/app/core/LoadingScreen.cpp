#include "app/core/LoadingScreen.h"

#include "app/core/Loading.h"
#include "platform/Engine.h"
#include "platform/Fields.h"
#include "platform/GameObject.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiLayout.h"

LoadingScreen* LoadingScreen::instance = nullptr;
std::string LoadingScreen::previousLevel;
std::shared_ptr<engine::SceneLoad> LoadingScreen::loadingAsyncOperation;
double LoadingScreen::timeStartedLoading = 0;
float LoadingScreen::minimumLoadingTime = DEFAULT_MINIMUM_SECONDS;
bool LoadingScreen::isManualMode = false;

bool LoadingScreen::IsLoading() { return loadingAsyncOperation && !loadingAsyncOperation->isDone(); }

engine::Routine LoadingScreen::LoadLevel(std::string levelName, bool /*shouldShowLoadingImage*/,
                                         float minimumLoadingTime_) {
    isManualMode = false;
    if (IsLoading()) co_return;
    engine::Engine& engine = engine::Engine::Current();
    std::shared_ptr<engine::SceneLoad> load = engine.scenes().LoadAsync(levelName);
    if (!load) co_return;
    previousLevel = engine.scenes().activeScene();
    Init();
    load->allowSceneActivation = false;
    loadingAsyncOperation = load;
    timeStartedLoading = engine::Time::realtimeSinceStartup();
    minimumLoadingTime = minimumLoadingTime_;
    // The loading screen's own frame lets the scene take over: the caller's object may be
    // hidden or gone before the minimum time has passed.
    co_await engine::WaitUntil([] { return !IsLoading(); });
}

void LoadingScreen::Open(engine::Component& caller, const std::string& scene, bool shouldShowLoadingImage) {
    caller.StartRoutine(LoadLevel(scene, shouldShowLoadingImage, DEFAULT_MINIMUM_SECONDS));
}

void LoadingScreen::Init() {
    if (!instance) {
        engine::World& world = engine::Engine::Current().world();
        engine::GameObject& root = engine::UiLayout::Load(LAYOUT, world);
        root.name = OBJECT_NAME;
        world.DontDestroyOnLoad(root);
        instance = &root.AddComponent<LoadingScreen>();
        instance->screen = root.FindChild("Screen");
        engine::UiLayout::Part<engine::Text>(root, "Screen/Loading", LAYOUT).gameObject().AddComponent<Loading>();
    }
    instance->Show(true);
}

void LoadingScreen::ShowLoadingScreen() {
    isManualMode = true;
    Init();
}

void LoadingScreen::HideLoadingScreen() {
    if (!isManualMode) return;
    isManualMode = false;
    if (instance) instance->Show(false);
}

void LoadingScreen::Describe(engine::Fields& f) { f.reference("screen", screen); }

void LoadingScreen::LateUpdate() {
    if (isManualMode) return;
    if (!IsLoading()) {
        // The new scene's first frame is drawn under the screen, which rasterises every picture
        // it shows, so the first frame the player sees costs no more than any other.
        if (coveringNewScene) coveringNewScene = false;
        else Show(false);
        return;
    }
    engine::Time::SetTimeScale(1);
    Show(true);
    coveringNewScene = true;
    if (engine::Time::realtimeSinceStartup() - timeStartedLoading > minimumLoadingTime)
        loadingAsyncOperation->allowSceneActivation = true;
}

// A new engine (a test's) starts with no load of the old one in progress.
void LoadingScreen::OnDestroy() {
    if (instance != this) return;
    instance = nullptr;
    loadingAsyncOperation.reset();
    isManualMode = false;
}

void LoadingScreen::Show(bool shown) {
    if (screen && screen->activeSelf() != shown) screen->SetActive(shown);
}
