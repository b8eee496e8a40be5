#include "app/Application.h"

#include <chrono>
#include <cstdio>
#include <iostream>

#include "app/BuiltinScenes.h"
#include "platform/Engine.h"
#include "platform/Random.h"
#include "platform/Resources.h"

namespace {
// A run without --seed still has to be repeatable once its seed is known: it is printed.
std::uint64_t DefaultSeed() {
    return static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
}
}  // namespace

Application::Application(LaunchOptions options_)
    : options(std::move(options_)), seed(options.seed.value_or(DefaultSeed())) {}

int Application::Run() {
    if (!options.contentDir.empty()) engine::Resources::SetRoot(options.contentDir);
    engine::Random::InitState(seed);
    if (!options.level.empty()) {
        std::fprintf(stderr, "statuefall: there are no battle levels in this build yet\n");
        return 2;
    }
    if (options.headless) return RunHeadless();
    std::fprintf(stderr, "statuefall: this build has no window yet; run with --headless\n");
    return 2;
}

int Application::RunHeadless() {
    engine::Engine engine;
    BuiltinScenes::Register(engine.scenes());
    const std::string scene = options.scene.empty() ? EMPTY_SCENE : options.scene;
    if (!engine.scenes().Has(scene)) {
        std::fprintf(stderr, "statuefall: there is no scene named '%s'\n", scene.c_str());
        return 2;
    }
    engine.scenes().LoadAsync(scene);
    const double gameSeconds = options.maxSeconds.value_or(DEFAULT_HEADLESS_SECONDS);
    const auto wallStart = std::chrono::steady_clock::now();
    // Two frames for the scene switch, then the virtual clock runs the asked game time.
    engine.RunFrames(2);
    const double startTime = engine.time().time;
    while (engine.time().time - startTime < gameSeconds - 1e-9) {
        if (engine.time().timeScale == 0) break;  // a paused scene would never get there
        engine.Frame(engine::Engine::HEADLESS_FRAME_SECONDS);
    }
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    std::cout << Summary(wall).dump() << std::endl;
    return 0;
}

nlohmann::json Application::Summary(double wallSeconds) const {
    engine::Engine& engine = engine::Engine::Current();
    const long steps = engine.time().fixedStepCount;
    return {
        {"scene", engine.scenes().activeScene()},
        {"seed", seed},
        {"gameSeconds", engine.time().time},
        {"frames", engine.time().frameCount},
        {"fixedSteps", steps},
        {"objects", engine.world().ObjectCount()},
        {"wallSeconds", wallSeconds},
        {"stepsPerWallSecond", wallSeconds > 0 ? steps / wallSeconds : 0.0},
    };
}
