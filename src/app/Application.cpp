#include "app/Application.h"

#include <chrono>
#include <cstdio>
#include <iostream>

#include <nlohmann/json.hpp>

#include "app/BattleRunner.h"
#include "app/BattleScene.h"
#include "app/BuiltinScenes.h"
#include "app/CampaignRunner.h"
#include "app/DataFolder.h"
#include "app/LanguageSelectMenu.h"
#include "app/RunLog.h"
#include "app/SavesPrinter.h"
#include "app/VisualKinds.h"
#include "app/core/DevMode.h"
#include "battle/BattleContentNames.h"
#include "campaign/core/CampaignData.h"
#include "battle/Game.h"
#include "battle/Team.h"
#include "battle/Unit.h"
#include "battle_ui/UserInterface.h"
#include "campaign/AutopilotArmory.h"
#include "campaign/CampaignLevels.h"
#include "campaign/LevelAutopilot.h"
#include "economy/core/ShopData.h"
#include "platform/ContentError.h"
#include "platform/Engine.h"
#include "platform/FolderLock.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Resources.h"
#include "platform/audio/AudioEngine.h"
#include "platform/render/SdlRenderer.h"
#include "platform/render/SoftwareRenderer.h"
#include "platform/scene/AudioService.h"
#include "platform/scene/CameraComponent.h"
#include "platform/scene/RenderSystem.h"
#include "platform/ui/Button.h"
#include "platform/window/Window.h"
#include "services/Services.h"
#include "storage/Save.h"
#include "storage/SoundSettingsData.h"
#include "siege/SiegeLevels.h"
#include "units/UnitKinds.h"

namespace {
using Clock = std::chrono::steady_clock;

// A run without --seed still has to be repeatable once its seed is known: it is printed.
std::uint64_t DefaultSeed() {
    return static_cast<std::uint64_t>(Clock::now().time_since_epoch().count());
}
}  // namespace

Application::Application(LaunchOptions options_)
    : options(std::move(options_)), seed(options.seed.value_or(DefaultSeed())) {}

int Application::Run() {
    try {
        if (options.printSaves) return PrintSaves(DataFolder::For(options));
        return RunInDataFolder(DataFolder::For(options));
    } catch (const engine::ContentError& error) {
        std::fprintf(stderr, "statuefall: bad content: %s\n", error.what());
    } catch (const std::exception& error) {
        std::fprintf(stderr, "statuefall: stopped by an unexpected error: %s\n", error.what());
    } catch (...) {
        std::fprintf(stderr, "statuefall: stopped by an unexpected error\n");
    }
    return EXIT_ERROR;
}

int Application::RunInDataFolder(const std::filesystem::path& folder) {
    // Taken before the log, which would otherwise push aside the other game's.
    const engine::FolderLock lock(folder);
    if (lock.Busy()) {
        std::fprintf(stderr, "statuefall: another game is using the data folder '%s'; close it or start with another --data-dir\n",
                     folder.c_str());
        return EXIT_ERROR;
    }
    const RunLog log(folder, options.verbose);
    Save::UseFolder(folder);
    Services::UseFolder(folder);
    DevMode::Set(options.dev);
    if (!options.items.empty()) ShopData::SetInventory(options.items);
    if (!options.contentDir.empty()) engine::Resources::SetRoot(options.contentDir);
    engine::Random::InitState(seed);
    UnitKinds::Register();
    VisualKinds::Register();
    CampaignLevels::Register();
    SiegeLevels::Register();
    if (options.difficulty) CampaignData::PlayDifficultyForThisRun(*options.difficulty);
    if (!options.level.empty()) {
        Game::levelToLoad = options.level;
        options.scene = BattleScene::SCENE_NAME;
    }
    if (options.campaign) return CampaignRunner::Run(std::cout);
    if (options.headless && !options.level.empty()) return RunHeadlessBattle();
    if (options.headless) return RunHeadless();
    if (!options.screenshot.empty()) return RunScreenshot();
    return RunWindow();
}

// Only reads, so it needs no lock and works beside a running game.
int Application::PrintSaves(const std::filesystem::path& folder) {
    if (folder.empty()) {
        std::fprintf(stderr, "statuefall: no data folder is known (HOME is not set); name one with --data-dir\n");
        return EXIT_ERROR;
    }
    std::cout << SavesPrinter::Decode(folder).dump(2) << std::endl;
    return 0;
}

bool Application::StartScene(engine::Engine& engine, const std::string& scene) const {
    BuiltinScenes::Register(engine.scenes());
    if (!engine.scenes().Has(scene)) {
        std::fprintf(stderr, "statuefall: there is no scene named '%s'\n", scene.c_str());
        return false;
    }
    std::shared_ptr<engine::SceneLoad> load = engine.scenes().LoadAsync(scene);
    while (!load->isDone()) engine.RunFrames(1);
    engine.RunFrames(1);  // the new scene's objects start
    StartWaitingBattle();
    return true;
}

bool Application::TakeControl(const std::string& kind) {
    if (!Game::instance || !Game::instance->friendlyTeam || !UserInterface::instance) return false;
    for (Unit* unit : Game::instance->friendlyTeam->units) {
        if (BattleContentNames::Name(unit->type) != kind) continue;
        UserInterface::instance->TakeUnit(*unit);
        return true;
    }
    return false;
}

bool Application::ControlRequestedUnit() const {
    if (options.control.empty() || TakeControl(options.control)) return true;
    std::fprintf(stderr, "statuefall: --control %s: the battle has no own unit of that kind\n", options.control.c_str());
    return false;
}

bool Application::PressRequestedButton(engine::Engine& engine) const {
    if (!options.press.empty()) {
        engine::GameObject* object = engine.world().Find(options.press);
        engine::Button* button = object ? object->GetComponent<engine::Button>() : nullptr;
        if (!button) {
            std::fprintf(stderr, "statuefall: --press %s: the scene has no button there\n", options.press.c_str());
            return false;
        }
        button->Press();
    }
    PressRequestedKey(engine);
    return true;
}

void Application::PressRequestedKey(engine::Engine& engine) const {
    if (!options.key) return;
    engine.input().SetKey(*options.key, true);
    engine.RunFrames(1);
    engine.input().SetKey(*options.key, false);
}

// A battle waits, frozen, for the start-of-level scroll; opened from the command line it has
// none, so it starts at once.
void Application::StartWaitingBattle() const {
    if (!Game::instance || Game::instance->hasStarted) return;
    Game::instance->DelayedStartGame();
    if (options.autopilot && LevelAutopilot::IsBattleFree()) BattleRunner::InstallAutopilot(*Game::instance);
}

void Application::RunGameSeconds(engine::Engine& engine, double gameSeconds) {
    const double startTime = engine.time().time;
    while (engine.time().time - startTime < gameSeconds - 1e-9) {
        if (engine.time().timeScale == 0) break;  // a paused scene would never get there
        engine.Frame(engine::Engine::HEADLESS_FRAME_SECONDS);
    }
}

void Application::RunAutopilotSeconds(engine::Engine& engine, double gameSeconds) {
    LevelAutopilot hands;
    const double startTime = engine.time().time;
    while (engine.time().time - startTime < gameSeconds - 1e-9)
        if (!BattleRunner::AutopilotFrame(engine, *Game::instance, hands)) break;
}

std::string Application::SceneOr(const char* fallback) const { return options.scene.empty() ? fallback : options.scene; }

int Application::RunHeadless() {
    engine::Engine engine;
    const auto wallStart = Clock::now();
    if (!StartScene(engine, options.scene.empty() ? EMPTY_SCENE : options.scene)) return EXIT_BAD_USAGE;
    RunGameSeconds(engine, options.maxSeconds.value_or(DEFAULT_HEADLESS_SECONDS));
    const double wall = std::chrono::duration<double>(Clock::now() - wallStart).count();
    std::cout << Summary(wall).dump() << std::endl;
    return 0;
}

int Application::RunHeadlessBattle() {
    BattleRunner runner({options.level, seed, options.autopilot, options.maxSeconds});
    std::cout << runner.Run().dump() << std::endl;
    return 0;
}

int Application::RunScreenshot() {
    const engine::ScreenSize size = options.size.value_or(engine::ScreenSize{});
    engine::RenderSettings settings;
    settings.width = size.width;
    settings.height = size.height;
    engine::SoftwareRenderer renderer(settings);
    std::unique_ptr<engine::AudioEngine> audio = OpenAudio(true);
    engine::AudioService::Scope audioScope(*audio);
    engine::RenderSystem rendering(renderer);
    engine::Engine engine;
    engine.SetScreen(size);
    if (options.autopilot) AutopilotArmory::GiveEarnedUpgrades(CampaignData::LevelNumber(options.level));
    if (!StartScene(engine, SceneOr(DEFAULT_SCENE)) || !ControlRequestedUnit() || !PressRequestedButton(engine))
        return EXIT_BAD_USAGE;
    if (options.autopilot && Game::instance) RunAutopilotSeconds(engine, options.screenshotSeconds);
    else RunGameSeconds(engine, options.screenshotSeconds);
    // A battle that ended is paused, and its end screen comes in on the real-time clock.
    if (engine.time().timeScale == 0) engine.RunSeconds(PAUSED_SCREEN_SECONDS);
    // Nothing the scene does depends on drawing, so only the frame that is kept is drawn.
    rendering.RenderFrame(engine.world());
    if (!renderer.WritePng(options.screenshot)) {
        std::fprintf(stderr, "statuefall: cannot write the screenshot to '%s'\n", options.screenshot.c_str());
        return EXIT_ERROR;
    }
    return 0;
}

int Application::RunWindow() {
    LanguageSelectMenu::UseStoredLanguage();  // before the first scene is translated
    // Sound opens before the scene starts, so its first frame is heard.
    std::unique_ptr<engine::AudioEngine> audio = OpenAudio(false);
    engine::AudioService::Scope audioScope(*audio);
    engine::WindowSettings settings;
    if (options.size) {
        settings.width = options.size->width;
        settings.height = options.size->height;
    }
    engine::Engine engine;
    engine.SetScreen(engine::Window::PictureSizeFor(settings.width, settings.height, settings.logicalHeight));
    // The scene comes before the window, so a wrong name or bad content never flashes one.
    if (!StartScene(engine, SceneOr(WINDOW_SCENE)) || !ControlRequestedUnit() || !PressRequestedButton(engine))
        return EXIT_BAD_USAGE;
    engine::Window window;
    bool opened = false;
    // The display libraries SDL probes talk on stderr too (Wayland without XDG_RUNTIME_DIR).
    engine::Log::CatchStderr("[Window]", [&] { opened = window.Open(settings); });
    if (!opened) {
        std::fprintf(stderr, "statuefall: cannot open the game window (no display?); "
                             "--headless and --screenshot FILE run without one\n");
        return EXIT_ERROR;
    }
    std::unique_ptr<engine::SdlRenderer> renderer = engine::SdlRenderer::Create(window);
    if (!renderer) {
        std::fprintf(stderr, "statuefall: the window has no usable renderer\n");
        return EXIT_ERROR;
    }
    engine::RenderSystem rendering(*renderer);
    rendering.Install(engine);
    Services::StartPlayerRun();
    ShopData::GiveLongTermUserFreeChest();  // the main menu's duty once there is one; after the opening is counted
    auto last = Clock::now();
    LevelAutopilot hands;
    while (!window.QuitRequested()) {
        window.PumpEvents(engine.input());
        if (options.autopilot && Game::instance) BattleRunner::LendHands(engine.input(), *Game::instance, hands);
        FollowWindowShape(window, *renderer, engine);
        const auto now = Clock::now();
        engine.Frame(std::chrono::duration<float>(now - last).count());
        last = now;
        FollowCamera(*audio);
        audio->Update(engine.time().unscaledDeltaTime);
        window.LimitFrameRate();
    }
    engine.SetRenderHook({});  // the renderer goes before the engine
    return 0;
}

std::unique_ptr<engine::AudioEngine> Application::OpenAudio(bool silent) {
    std::unique_ptr<engine::AudioDevice> device;
    // alsa-lib reports every sound card it fails to find on stderr, and SDL tries it on
    // machines without a sound server: that belongs in the log. A device that cannot open at
    // all is logged by the device, and the game plays on without sound.
    engine::Log::CatchStderr("[Audio]", [&] { device = engine::AudioDevice::Open(silent, engine::AudioEngine::DEFAULT_CHANNELS); });
    auto audio = std::make_unique<engine::AudioEngine>(std::move(device));
    audio->LoadRecipes(engine::Resources::Root() / "sounds");
    audio->TransitionToSnapshot(SoundSettingsData::GetAudioMixerSnapshotName(), 0);
    return audio;
}

// A window drawn out to another shape widens or narrows the field rather than showing bars.
void Application::FollowWindowShape(const engine::Window& window, engine::Renderer& renderer, engine::Engine& engine) {
    const engine::ScreenSize picture = window.PictureSize();
    if (picture == engine.screen()) return;
    renderer.Resize(picture.width, picture.height);
    engine.SetScreen(picture);
}

// Sounds pan by where they are in the view.
void Application::FollowCamera(engine::AudioEngine& audio) {
    if (const engine::CameraComponent* camera = engine::CameraComponent::Main()) {
        const engine::Rect view = camera->ViewBounds();
        audio.SetListener(view.Center().x, view.width / 2);
    }
}

nlohmann::json Application::Summary(double wallSeconds) const {
    engine::Engine& engine = engine::Engine::Current();
    const long steps = engine.time().fixedStepCount;
    return {
        {"scene", engine.scenes().activeScene()},
        {"seed", seed},
        {"gameSeconds", engine.time().time - engine.time().sceneLoadTime},
        {"frames", engine.time().frameCount},
        {"fixedSteps", steps},
        {"objects", engine.world().ObjectCount()},
        {"wallSeconds", wallSeconds},
        {"stepsPerWallSecond", wallSeconds > 0 ? steps / wallSeconds : 0.0},
    };
}
